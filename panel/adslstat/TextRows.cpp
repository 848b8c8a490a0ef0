/*
 * Builds the shared text rows: each helper formats one newline-ended line with printf padding and
 * appends it to out.
 */
#include "TextRows.h"

#include <cstdio>

namespace adslstat {

namespace {

void appendf(std::string& out, const char* format, const char* a, const char* b = "",
             const char* c = "") {
    char line[256];
    // snprintf cuts any line longer than the 255 characters the buffer holds; it cannot overrun
    // the buffer.
    std::snprintf(line, sizeof line, format, a, b, c);
    out += line;
}

} // namespace

void appendHeading(std::string& out, const char* heading) {
    out += heading;
    out += '\n';
}

void appendRow(std::string& out, const char* label, const std::string& value) {
    // Two spaces, then the label padded to 33 columns, so values start at column 36; a longer
    // label pushes its value right.
    appendf(out, "  %-33s%s\n", label, value.c_str());
}

void appendColumns(std::string& out, const char* label, const std::string& left,
                   const std::string& right) {
    appendf(out, "  %-33s%12s%12s\n", label, left.c_str(), right.c_str());
}

void appendColumnHeading(std::string& out, const char* heading, const char* left,
                         const char* right) {
    // Padded to 35 so the column titles sit above the 12-wide columns of appendColumns.
    appendf(out, "%-35s%12s%12s\n", heading, left, right);
}

} // namespace adslstat
