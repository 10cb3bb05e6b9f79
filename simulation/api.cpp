// The C entry points: text in and out, one state per process.
#include "quorvale.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include "catalogue.hpp"
#include "familles.hpp"
#include "fichiers.hpp"
#include "modele.hpp"
#include "pourquoi.hpp"

namespace {

qv::Etat etat;
qv::Pourquoi pourquoi;
bool graineImposee = false;
uint64_t graine = 0;

// Cuts a UTF-8 text to fit the caller's buffer without splitting a character.
void CopierTampon(const std::string& s, char* tampon) {
    size_t n = std::min(s.size(), static_cast<size_t>(QUORVALE_TAILLE_TAMPON - 1));
    if (n < s.size())
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(tampon, s.data(), n);
    tampon[n] = '\0';
}

// A text read from the program, cut to a sane length on a character boundary.
std::string TexteRecu(const char* texte) {
    std::string s(texte, strnlen(texte, 4096));
    if (s.size() > 4095)
        s.resize(4095);
    return s;
}

} // namespace

extern "C" {

int16_t ChargeQuorvale(const char* nomFichier) {
    if (!nomFichier || !qv::NomFichierAcceptable(nomFichier))
        return 0;
    std::filesystem::path chemin = nomFichier;
    bool depart = std::strcmp(nomFichier, "standard.dta") == 0;
    if (depart && !std::filesystem::exists(chemin)) {
        auto dossier = qv::DossierDonneesLivrees();
        if (dossier.empty())
            return 0;
        chemin = dossier / nomFichier;
    }
    auto lu = qv::ChargerFichier(chemin);
    if (!lu)
        return 0;
    etat = std::move(lu->etat);
    // A starting state has no generator of its own: each new game draws one.
    if (lu->depart) {
        etat.alea.Graine(graineImposee ? graine : std::random_device{}() * 0x100000001ull ^ std::random_device{}());
        qv::NouvellePartie(etat);
    }
    // A game saved before the shadow game existed starts one from where it stands.
    pourquoi.ombre = lu->ombre ? std::move(*lu->ombre) : qv::DebutOmbre(etat);
    pourquoi.explication = lu->explication;
    return 1;
}

int16_t SauveQuorvale(const char* nomFichier) {
    if (!nomFichier || !qv::NomFichierAcceptable(nomFichier))
        return 0;
    return qv::EcrireFichierAtomique(nomFichier, qv::EcrireEtat(etat, &pourquoi)) ? 1 : 0;
}

void GetQuorvale(int16_t index, int16_t periode, char* tampon) {
    if (!tampon)
        return;
    if (!qv::IndexValide(index) || !qv::PeriodeValide(periode)) {
        tampon[0] = '\0';
        return;
    }
    if (qv::EstTexte(index)) {
        CopierTampon(etat.textes[index][periode], tampon);
        return;
    }
    double x = etat.nombres[index][periode];
    // Flags come back normalised: the program writes -1 for true, its check boxes 1, and the
    // office tells the governing team's portraits apart by comparing with 1.
    if (catalogue::Fiche(index).genre == catalogue::Genre::Drapeau && x != 0)
        x = 1;
    CopierTampon(qv::NombreEnTexte(x), tampon);
}

void SetQuorvale(int16_t index, int16_t periode, const char* texte) {
    if (!texte || !qv::IndexValide(index) || periode != 0)
        return;
    std::string s = TexteRecu(texte);
    if (qv::EstTexte(index)) {
        etat.textes[index][0] = s;
        return;
    }
    // The program sends what the player typed: a leading number is enough, garbage is ignored.
    if (auto x = qv::LireNombre(s))
        etat.nombres[index][0] = *x;
}

void ModelesQuorvale(void) {
    const qv::Etat avant = etat;
    qv::AvancerAnnee(etat);
    pourquoi.explication = qv::ExpliquerAnnee(avant, etat);
    qv::AvancerOmbre(pourquoi.ombre, avant);
}

void ExportData(void) { qv::EcrireFichierAtomique(qv::NomFichierExport, qv::TexteExport(etat)); }

int16_t GetNbReac(void) { return static_cast<int16_t>(etat.reactions.size()); }

int16_t GetReacNb(int16_t position) {
    if (position < 1 || static_cast<size_t>(position) > etat.reactions.size())
        return 0;
    return etat.reactions[static_cast<size_t>(position) - 1];
}

int16_t EvalProposition(int16_t equipe) {
    if (equipe < -1 || equipe > 1)
        return 0;
    return qv::EvaluerProposition(etat, equipe);
}

void ResetPop(void) { qv::ReinitialiserPopularite(etat); }

int16_t ChoixCandidat(void) { return qv::ChoisirCandidat(etat); }

void StopSound(void) {}

void PourquoiQuorvale(int16_t quoi, int16_t i, int16_t j, char* tampon) {
    if (!tampon)
        return;
    tampon[0] = '\0';
    double x = 0;
    if (quoi == 0) {
        if (!pourquoi.explication || i < 0 || i >= catalogue::NbIndicateurs || j < 0 || j >= catalogue::NbParts)
            return;
        x = pourquoi.explication->parts[i][j];
    } else if (quoi == 1) {
        if (!qv::IndexValide(i) || !qv::PeriodeValide(j))
            return;
        if (qv::EstTexte(i)) {
            CopierTampon(pourquoi.ombre.textes[i][j], tampon);
            return;
        }
        x = pourquoi.ombre.nombres[i][j];
    } else if (quoi == 2) {
        if (i != 0 || !qv::PeriodeValide(j) || j == qv::NbPeriodes - 1)
            return;
        x = qv::CroissanceMarchesMondiaux(etat, j);
    } else {
        return;
    }
    // Shortest form that reads back to the same double: the parts add up exactly.
    char chiffres[40];
    auto [fin, ec] = std::to_chars(chiffres, chiffres + sizeof chiffres, std::isfinite(x) ? x : 0.0);
    CopierTampon(std::string(chiffres, fin), tampon);
}

void GraineQuorvale(uint64_t g) {
    graineImposee = true;
    graine = g;
    etat.alea.Graine(g);
}

} // extern "C"
