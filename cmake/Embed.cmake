# Turns the text file IN into OUT, a C++ file defining
#   std::string_view qw::data::SYMBOL()
# with the file's bytes. Used at build time by data/CMakeLists.txt.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){24})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${IN}; edit that file instead.\n#include <string_view>\nnamespace qw::data {\nnamespace {\nconst char kBytes[] = {${bytes}'\\0'};\n}\nstd::string_view ${SYMBOL}() { return {kBytes, ${byte_count}}; }\n}\n")
