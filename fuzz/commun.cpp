// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun.hpp"

#include <QString>
#include <cstdio>

#include "bibliotheque_liee.hpp"
#include "catalogue.hpp"
#include "causes.hpp"
#include "quorvale.h"
#include "routines.hpp"

namespace fuzz {
namespace {

std::string Lire(int k, int p) {
    char tampon[QUORVALE_TAILLE_TAMPON];
    std::fill(std::begin(tampon), std::end(tampon), ' ');
    GetQuorvale(static_cast<int16_t>(k), static_cast<int16_t>(p), tampon);
    Verifier(std::find(std::begin(tampon), std::end(tampon), '\0') != std::end(tampon));
    return tampon;
}
std::string Pourquoi(int quoi, int i, int j) {
    char tampon[QUORVALE_TAILLE_TAMPON];
    std::fill(std::begin(tampon), std::end(tampon), ' ');
    PourquoiQuorvale(static_cast<int16_t>(quoi), static_cast<int16_t>(i), static_cast<int16_t>(j), tampon);
    Verifier(std::find(std::begin(tampon), std::end(tampon), '\0') != std::end(tampon));
    return tampon;
}

// Everything the program can read of a game; each number is finite as the library wrote it.
std::vector<std::string> ToutLire() {
    std::vector<std::string> v;
    for (int k = 0; k < catalogue::NbVariables; ++k)
        for (int p = 0; p < 14; ++p) {
            v.push_back(Lire(k, p));
            if (!catalogue::EstTexte(k)) {
                char* fin = nullptr;
                double x = std::strtod(v.back().c_str(), &fin);
                Verifier(!v.back().empty() && *fin == '\0' && std::isfinite(x));
            }
        }
    const int nb = GetNbReac();
    v.push_back(std::to_string(nb));
    for (int i = 1; i <= nb; ++i) {
        int r = GetReacNb(static_cast<int16_t>(i));
        Verifier(r >= 1 && r <= 473 && r % 100 != 0 && r % 100 != 48 && r % 100 <= 73);
        v.push_back(std::to_string(r));
    }
    for (int quoi = 0; quoi <= 3; ++quoi)
        for (int i = 0; i < catalogue::NbVariables; ++i)
            for (int j = 0; j < (quoi == 1 ? 14 : catalogue::NbParts); ++j)
                if (quoi != 2 || i == 0)
                    v.push_back(Pourquoi(quoi, i, j));
    return v;
}

// The program's side: mirror, formatting, chart points, explanation.
void Routines() {
    LireModele();
    for (int k = 0; k < catalogue::NbVariables; ++k) {
        Verifier(FormatNombre(M(k)).size() < 60);
        if (!catalogue::EstTexte(k))
            Verifier(std::isfinite(MNombre(k)) && TexteBibliothequeA(k, 1).size() < 60);
    }
    for (int k : {0, 6, 38, 57, 65, 119, 169})
        for (const PointHistorique& p : PointsHistorique(k))
            Verifier(std::isfinite(p.valeur));
    if (auto chemin = CheminSansRienFaire(6))
        for (double x : *chemin)
            Verifier(std::isfinite(x));
    if (auto a = LireAnneeExpliquee())
        for (int i = 0; i < catalogue::NbIndicateurs; ++i) {
            for (const Barre& b : Cascade(*a, i))
                Verifier(std::isfinite(b.bas) && std::isfinite(b.haut));
            Verifier(PhraseCauses(*a, i).size() < 2000);
        }
}

} // namespace

void InstallerBibliothequeLiee() {
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    LierBibliotheque();
    GraineQuorvale(1);
}

void Ecrire(const char* nom, const uint8_t* donnees, size_t taille) {
    std::FILE* f = std::fopen(nom, "wb");
    Verifier(f != nullptr);
    if (taille)
        std::fwrite(donnees, 1, taille, f);
    std::fclose(f);
}
void Ecrire(const char* nom, const std::string& contenu) {
    Ecrire(nom, reinterpret_cast<const uint8_t*>(contenu.data()), contenu.size());
}

void JouerPartieChargee() {
    ToutLire();
    Routines();
    ExportData();
    for (int k = 0; k < 3; ++k)
        EvalProposition(static_cast<int16_t>(k - 1));
    PasserAnnee();
    Routines();
    EcrireLeviers();
    const auto avant = ToutLire();
    Verifier(SauveQuorvale("fuzz.qvr") == 1);
    Verifier(ChargeQuorvale("fuzz.qvr") == 1);
    Verifier(ToutLire() == avant);
}

} // namespace fuzz
