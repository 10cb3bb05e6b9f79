// Starting states: no checksum, and the game folder's copy is read first, so any text may come.
#include <string>

#include "commun.hpp"
#include "fichiers.hpp"
#include "modele.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string contenu =
        std::string(qv::EnteteDepart) + "\n" + std::string(reinterpret_cast<const char*>(donnees), taille);
    if (auto lu = qv::LireEtat(contenu)) {
        lu->etat.alea.Graine(1);
        qv::NouvellePartie(lu->etat);
        fuzz::JouerQuelquesAnnees(lu->etat);
    }
    return 0;
}
