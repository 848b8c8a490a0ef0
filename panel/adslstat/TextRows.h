#pragma once

#include <string>

namespace adslstat {

// The text layout every section shares: a heading at the margin, then rows
// of a label and a value, or a label and two columns.
void appendHeading(std::string& out, const char* heading);
void appendRow(std::string& out, const char* label, const std::string& value);
void appendColumns(std::string& out, const char* label, const std::string& left,
                   const std::string& right);
// A heading with the titles of the two columns beside it.
void appendColumnHeading(std::string& out, const char* heading, const char* left,
                         const char* right);

} // namespace adslstat
