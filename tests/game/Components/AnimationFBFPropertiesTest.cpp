#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

// What the animation system does with a request on its next update.
void Apply(AnimationFBFProperties& anim) {
  if (anim.isChange == AnimationFBFProperties::CHANGE_REQUESTED) {
    anim.isChange = AnimationFBFProperties::NO_REQUEST;
  } else if (anim.isChange == AnimationFBFProperties::TEMP_REQUESTED) {
    anim.isChange = AnimationFBFProperties::TEMP_RUNNING;
  }
}

}  // namespace

TEST(AnimationFBFPropertiesTest, RequestingTheCurrentNameAgainIsIgnored) {
  AnimationFBFProperties anim;
  anim.ChangeAnimation("");  // empty on empty
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::NO_REQUEST);

  anim.ChangeAnimation("Run");
  EXPECT_EQ(anim.animName, "Run");
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::CHANGE_REQUESTED);
  Apply(anim);
  anim.ChangeAnimation("Run");  // asked every frame while running: must not restart it
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::NO_REQUEST);

  anim.ChangeAnimation("run");  // names are case-sensitive
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::CHANGE_REQUESTED);

  // Once a temporary animation has ended the name is empty again, so "Run" restarts.
  anim.animName = collections::FixedString32();
  anim.isChange = AnimationFBFProperties::NO_REQUEST;
  anim.ChangeAnimation("Run");
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::CHANGE_REQUESTED);
}

TEST(AnimationFBFPropertiesTest, TemporaryRequestArmsTheCompletionFlag) {
  AnimationFBFProperties anim;
  anim.ChangeAnimationTemp("Attack", 0.5f);
  EXPECT_EQ(anim.animName, "Attack");
  EXPECT_FLOAT_EQ(anim.countTimeTempAnim, 0.5f);
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::TEMP_REQUESTED);
  EXPECT_TRUE(anim.isCompleteTempAnim);

  Apply(anim);
  anim.ChangeAnimationTemp("Attack", 2.0f);  // same name while it runs: ignored
  EXPECT_FLOAT_EQ(anim.countTimeTempAnim, 0.5f);
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::TEMP_RUNNING);

  anim.ChangeAnimationTemp("TDamage", 0.1f);  // another name restarts the temporary state
  EXPECT_FLOAT_EQ(anim.countTimeTempAnim, 0.1f);
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::TEMP_REQUESTED);

  // A lasting request ends it and leaves its timer and flag as they were.
  Apply(anim);
  anim.ChangeAnimation("Dead");
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::CHANGE_REQUESTED);
  EXPECT_FLOAT_EQ(anim.countTimeTempAnim, 0.1f);
  EXPECT_TRUE(anim.isCompleteTempAnim);
}

TEST(AnimationFBFPropertiesTest, CompletionIsReportedExactlyOnceAfterTheTimeRunsOut) {
  struct Case {
    float remaining;
    bool reported;
  };
  for (const Case& c : {Case{0.25f, false}, Case{1e-7f, false}, Case{0.0f, true},
                        Case{-0.01f, true},
                        Case{std::numeric_limits<float>::quiet_NaN(), true}}) {
    SCOPED_TRACE(c.remaining);
    AnimationFBFProperties anim;
    anim.ChangeAnimationTemp("Attack", 0.5f);
    EXPECT_FALSE(anim.IsCompleteTempAnim());
    anim.countTimeTempAnim = c.remaining;
    EXPECT_EQ(anim.IsCompleteTempAnim(), c.reported);
    EXPECT_FALSE(anim.IsCompleteTempAnim());
  }

  AnimationFBFProperties fresh;  // timer 0 but nothing was requested
  EXPECT_FALSE(fresh.IsCompleteTempAnim());
}

TEST(AnimationFBFPropertiesTest, NameTooLongIsRefusedAndChangesNothing) {
  AnimationFBFProperties anim;
  anim.ChangeAnimation("Idle");
  Apply(anim);
  const std::string tooLong(collections::FixedString32::CAPACITY + 1, 'x');
  EXPECT_THROW(anim.ChangeAnimation(tooLong), std::length_error);
  EXPECT_THROW(anim.ChangeAnimationTemp(tooLong, 1.0f), std::length_error);
  EXPECT_EQ(anim.animName, "Idle");
  EXPECT_EQ(anim.isChange, AnimationFBFProperties::NO_REQUEST);
  EXPECT_FALSE(anim.isCompleteTempAnim);
  EXPECT_FLOAT_EQ(anim.countTimeTempAnim, 0.0f);
}
