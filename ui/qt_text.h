// The program's texts are UTF-8 strings; Qt's are QStrings.
#pragma once

#include <QString>
#include <string>

namespace zorvat {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace zorvat
