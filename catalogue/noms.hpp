// The file names the library accepts for a game: the launch dialog lists only these, so that
// every game it offers can be loaded. Standard library only, so the library can use it too.
#pragma once

#include <string_view>

namespace catalogue {

// A plain file name of the current directory: no separator, no "..", no ":", no control
// character, not empty.
constexpr bool NomFichierAcceptable(std::string_view nom) {
    if (nom.empty() || nom == "." || nom.find("..") != std::string_view::npos)
        return false;
    for (char c : nom)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32)
            return false;
    return true;
}

} // namespace catalogue
