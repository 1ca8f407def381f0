# Embeds a text file into a program as `inline constexpr std::string_view <name>` in the generated
# header "embedded/<name>.h", so the program carries its input document instead of looking for it.
# CMake runs again when the file changes. Usage, from the game's CMakeLists.txt:
#   include(${PROJECT_SOURCE_DIR}/engine/input/EmbedText.cmake)
#   hh_embed_text(game ControlsDocument ${HH_DATA_DIR}/Input/Controls.inputactions)
# then: #include "embedded/ControlsDocument.h" and
#   input::ParseInputActions(ControlsDocument, "Controls.inputactions")
function(hh_embed_text target name file)
  file(READ "${file}" HH_EMBED_CONTENT)
  string(FIND "${HH_EMBED_CONTENT}" ")hh_embed\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file}: holds the text that ends the embedded string")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  set(HH_EMBED_NAME "${name}")
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.h" @ONLY CONTENT
"#pragma once
// Made at build time from ${file}.
#include <string_view>

inline constexpr std::string_view @HH_EMBED_NAME@ = R\"hh_embed(@HH_EMBED_CONTENT@)hh_embed\";
")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${CMAKE_CURRENT_BINARY_DIR}")
  else()
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
endfunction()
