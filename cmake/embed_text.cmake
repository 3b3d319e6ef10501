# Writes OUTPUT: a C++ source that defines the function FUNCTION in namespace
# pw::templates returning the bytes of INPUT (a UTF-8 text) as a string view.
# The bytes are written as numbers, so no character of the text needs escaping.
file(READ ${INPUT} content HEX)
string(LENGTH "${content}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
# One source line per line of the text.
string(REPLACE "'\\x0a'," "'\\x0a',\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
"// Generated from ${INPUT}; edit that file, not this one.\n"
"#include <string_view>\n\n"
"namespace pw::templates {\n\n"
"namespace {\n"
"constexpr char kBytes[] = {\n    ${bytes}'\\0'};\n"
"}  // namespace\n\n"
"std::string_view ${FUNCTION}() {\n"
"    return std::string_view(kBytes, ${byte_count});\n"
"}\n\n"
"}  // namespace pw::templates\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
