// Saved games as the game reads them: checksum first, then the body.
#include <string>

#include "commun.hpp"
#include "fichiers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string contenu(reinterpret_cast<const char*>(donnees), taille);
    if (auto lu = qv::LireEtat(contenu))
        fuzz::JouerQuelquesAnnees(lu->etat);
    return 0;
}
