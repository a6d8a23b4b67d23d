# Joins the text files IN (separated by "|") into OUT, a C++ file defining
#   std::string_view qw::data::SYMBOL()
# with their bytes, a line feed after each file. Used at build time by data/CMakeLists.txt.
string(REPLACE "|" ";" inputs "${IN}")
set(hex "")
foreach(input ${inputs})
  file(READ ${input} part HEX)
  string(APPEND hex "${part}0a")
endforeach()
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){24})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from data/; edit those files instead.\n#include <string_view>\nnamespace qw::data {\nnamespace {\nconst char kBytes[] = {${bytes}'\\0'};\n}\nstd::string_view ${SYMBOL}() { return {kBytes, ${byte_count}}; }\n}\n")
