/*
 * Turns pixel-art text into RGBA images in one pass, line by line. ParsePixelArt feeds each line
 * to a Parser, which is in one of two states: outside a frame a line is split into words and run
 * by its keyword, inside one it is taken whole as a row of pixels. The palette and default scale
 * carry over from line to line and affect only what follows them. The first error throws and ends
 * the parse, and Finish must come last, since only it notices a frame that is short of rows.
 */
#include "engine/render/PixelArtParser.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace render {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// The words are views into the line, so they last only as long as its text. No word is ever empty,
// which lets callers look at the first character unchecked.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Dropping '\r' lets files with Windows line ends parse, as a row's width is compared exactly.
std::string_view TrimRight(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  return line;
}

// Both characters must be consumed: "1g" stops at the 'g' and is refused.
std::optional<int> ParseHexByte(std::string_view two) {
  int value = 0;
  const auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
  if (ec != std::errc() || end != two.data() + two.size()) return std::nullopt;
  return value;
}

std::optional<Rgba> ParseColour(std::string_view word) {
  if (word == "transparent") return Rgba{0, 0, 0, 0};
  if (word.size() != 7 && word.size() != 9) return std::nullopt;
  if (word[0] != '#') return std::nullopt;
  Rgba c{0, 0, 0, 255};
  // Reads one byte per pair after the '#'. "#b86f50" has 7 characters, so i runs 0 to 2 and gives
  // 184, 111, 80, with alpha left at 255; with 9 characters a fourth pass sets alpha.
  for (std::size_t i = 0; i * 2 + 1 < word.size(); ++i) {
    const auto byte = ParseHexByte(word.substr(1 + i * 2, 2));
    if (!byte) return std::nullopt;
    c[i] = static_cast<std::uint8_t>(*byte);
  }
  return c;
}

// Finite only: "inf" and "nan" are numbers to from_chars but not to a sprite.
std::optional<float> ParseFloat(std::string_view word) {
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The whole word must be a number, so "16x" is refused, as are an empty word and a value too large
// for int.
std::optional<int> ParsePositiveInt(std::string_view word) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value <= 0) return std::nullopt;
  return value;
}

class Parser {
 public:
  explicit Parser(const std::string& file) : _file(file) {}

  void Line(std::string_view raw, int number) {
    _lineNumber = number;
    const std::string_view line = TrimRight(raw);
    // This test comes before any keyword or comment handling, so a blank line or a '#' line inside
    // a frame is judged as a row.
    if (_open) {
      Row(line);
      return;
    }
    const auto words = SplitWords(line);
    if (words.empty() || words[0].front() == '#') return;
    if (words[0] == "palette") {
      Palette(words);
    } else if (words[0] == "ppu") {
      if (words.size() != 2) Fail("ppu takes one number");
      _defaultPixelsPerUnit = PixelsPerUnit(words[1]);
    } else if (words[0] == "frame") {
      Frame(words);
    } else {
      Fail(fmt::format("unknown keyword '{}'", words[0]));
    }
  }

  // Hands over the frames, so it is called once, after the last line.
  std::vector<PixelArtFrame> Finish() {
    if (_open) {
      const PixelArtFrame& f = _frames.back();
      // Points the error at the line that opened the frame, not at the end of the text.
      _lineNumber = f.line;
      Fail(fmt::format("frame '{}' has {} of {} rows", f.name, _rowsRead, f.image.height));
    }
    return std::move(_frames);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw PixelArtError(fmt::format("{}:{}: {}", _file, _lineNumber, message));
  }

  void Palette(const std::vector<std::string_view>& words) {
    // The keyword itself makes a complete list odd: "palette k #1a1c2c" is 3 words.
    if (words.size() % 2 != 1) Fail("palette wants pairs of a character and a colour");
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
      // The test is on bytes, so a character that takes several bytes in UTF-8 cannot be a key.
      if (words[i].size() != 1 || words[i][0] == '#') {
        Fail(fmt::format("palette key '{}' must be one character other than '#'", words[i]));
      }
      const auto colour = ParseColour(words[i + 1]);
      if (!colour) {
        Fail(fmt::format("bad colour '{}' (want #rrggbb, #rrggbbaa or transparent)", words[i + 1]));
      }
      _palette[static_cast<unsigned char>(words[i][0])] = *colour;
    }
  }

  float PixelsPerUnit(std::string_view word) const {
    const auto ppu = ParseFloat(word);
    if (!ppu || *ppu <= 0.0f) Fail(fmt::format("bad pixels per unit '{}'", word));
    return *ppu;
  }

  void Frame(const std::vector<std::string_view>& words) {
    if (words.size() < 3) Fail("frame wants a name and a size WxH");
    const std::string_view size = words[2];
    const std::size_t x = size.find('x');
    const auto width = x == std::string_view::npos ? std::nullopt : ParsePositiveInt(size.substr(0, x));
    const auto height = x == std::string_view::npos ? std::nullopt : ParsePositiveInt(size.substr(x + 1));
    if (!width || !height) Fail(fmt::format("bad frame size '{}' (want WxH, e.g. 16x16)", size));
    // Checked before the image is made, so a huge size is refused without allocating for it. The
    // limit is 2048 - 2 * 1 = 2046 a side.
    if (*width > MAX_FRAME_SIZE || *height > MAX_FRAME_SIZE) {
      Fail(fmt::format("frame size '{}' is larger than an atlas page holds ({}x{})", size, MAX_FRAME_SIZE, MAX_FRAME_SIZE));
    }

    // The scale is copied now, so a later ppu line leaves this frame alone.
    PixelArtFrame frame{std::string(words[1]), Image(*width, *height), float2(0.5f),
                        _defaultPixelsPerUnit, _file, _lineNumber};
    for (std::size_t i = 3; i < words.size();) {
      // An option needs all its values present. In "frame a 8x8 pivot 0.5", i + 2 is 5 and there
      // are 5 words, so the line ends in the "unexpected" error.
      if (words[i] == "pivot" && i + 2 < words.size()) {
        const auto px = ParseFloat(words[i + 1]);
        const auto py = ParseFloat(words[i + 2]);
        if (!px || !py) Fail(fmt::format("bad pivot '{} {}'", words[i + 1], words[i + 2]));
        frame.pivot = float2(*px, *py);
        i += 3;
      } else if (words[i] == "ppu" && i + 1 < words.size()) {
        frame.pixelsPerUnit = PixelsPerUnit(words[i + 1]);
        i += 2;
      } else {
        Fail(fmt::format("unexpected '{}' after the frame size", words[i]));
      }
    }
    _frames.push_back(std::move(frame));
    // Set only after the frame is stored, because Row and Finish take the last stored frame to be
    // the open one.
    _open = true;
    _rowsRead = 0;
  }

  void Row(std::string_view line) {
    PixelArtFrame& frame = _frames.back();
    Image& image = frame.image;
    if (static_cast<int>(line.size()) != image.width) {
      Fail(fmt::format("row has {} characters, frame '{}' is {} wide", line.size(), frame.name,
                       image.width));
    }
    for (int x = 0; x < image.width; ++x) {
      // Without the cast, a byte above 127 would be a negative index where char is signed. Colours
      // are looked up as the row is read, so later palette lines do not recolour it.
      const auto& colour = _palette[static_cast<unsigned char>(line[static_cast<std::size_t>(x)])];
      if (!colour) {
        Fail(fmt::format("column {}: character '{}' is not in the palette", x + 1,
                         line[static_cast<std::size_t>(x)]));
      }
      std::copy(colour->begin(), colour->end(), image.Pixel(x, _rowsRead));
    }
    // The row that completes the height closes the frame, and the next line is read as a keyword
    // again.
    if (++_rowsRead == image.height) _open = false;
  }

  // A reference, so the name passed in must outlive the parser.
  const std::string& _file;
  int _lineNumber = 0;
  // One slot for every byte value; an empty slot means the character has no colour, which differs
  // from a transparent one.
  std::array<std::optional<Rgba>, 256> _palette{};
  float _defaultPixelsPerUnit = 16.0f;
  std::vector<PixelArtFrame> _frames;
  bool _open = false;
  int _rowsRead = 0;
};

}  // namespace

std::vector<PixelArtFrame> ParsePixelArt(std::string_view text, const std::string& fileName) {
  Parser parser(fileName);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    parser.Line(text.substr(0, end), ++number);
    // The last line may lack a newline. Leaving here matters: npos + 1 wraps to 0, which would
    // remove nothing and repeat the line forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parser.Finish();
}

std::vector<PixelArtFrame> LoadPixelArtFile(const std::string& path) {
  std::vector<PixelArtFrame> frames = ParsePixelArt(core::ReadDataFile(path), path);
  if (frames.empty()) throw PixelArtError(fmt::format("{}: holds no frames", path));
  return frames;
}

}  // namespace render
