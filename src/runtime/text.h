// Texts between the designs and the handlers (UTF-8 in std::string and std::string_view) and Qt
// (QString): one conversion, used everywhere.
#pragma once

#include <QString>

#include <string_view>

namespace tabulon {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace tabulon
