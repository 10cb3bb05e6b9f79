// SPDX-License-Identifier: GPL-3.0-or-later
// The C entry points: text in and out, one state per thread (the game uses one; the
// simulator's search plays a game on each of its threads).
#include "quorvale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <type_traits>

#include "catalogue.hpp"
#include "familles.hpp"
#include "fichiers.hpp"
#include "modele.hpp"
#include "pourquoi.hpp"
#include "prevision.hpp"

namespace {

thread_local qv::Etat etat;
thread_local qv::Pourquoi pourquoi;
// The last year's explanation is worked out when first asked for (2^7 runs of a year): a year
// step that nobody questions costs one run. Both states are kept as they stood.
struct AExpliquer {
    qv::Etat avant, apres;
};
thread_local std::optional<AExpliquer> aExpliquer;

void Expliquer() {
    if (!aExpliquer)
        return;
    pourquoi.explication = qv::ExpliquerAnnee(aExpliquer->avant, aExpliquer->apres);
    // Held to the rule a saved one is: what could not be reloaded is not shown either.
    if (!qv::ExplicationValide(*pourquoi.explication))
        pourquoi.explication.reset();
    aExpliquer.reset();
}
thread_local bool graineImposee = false;
thread_local uint64_t graine = 0;
// The seed the game in play was started with, and the program's journal saved with it.
thread_local uint64_t graineDeLaPartie = 0;
thread_local std::string journal;

// Cuts a UTF-8 text to fit the caller's buffer without splitting a character.
void CopierTampon(const std::string& s, char* tampon) {
    size_t n = std::min(s.size(), static_cast<size_t>(QUORVALE_TAILLE_TAMPON - 1));
    if (n < s.size())
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(tampon, s.data(), n);
    tampon[n] = '\0';
}

// A text read from the program: valid UTF-8, cut to the stored length between characters.
std::string TexteRecu(const char* texte) {
    return qv::Utf8Borne(std::string_view(texte, strnlen(texte, qv::TailleMaxTexte + 4)), qv::TailleMaxTexte);
}

// The first use of a game folder clears what interrupted saves left in it.
void UtiliserDossier() {
    // Once per process and folder, whichever thread comes first.
    static std::mutex garde;
    static std::filesystem::path dernier;
    std::error_code ec;
    auto courant = std::filesystem::current_path(ec);
    std::lock_guard verrou(garde);
    if (ec || courant == dernier)
        return;
    dernier = courant;
    qv::NettoyerTemporaires(courant);
}

// No exception may cross into the program: a failure is reported as the entry point's failure.
template <class F> auto Garde(F f) noexcept -> std::invoke_result_t<F> {
    try {
        return f();
    } catch (...) {
        if constexpr (!std::is_void_v<std::invoke_result_t<F>>)
            return {};
    }
}

} // namespace

extern "C" {

int16_t ChargeQuorvale(const char* nomFichier) {
    return Garde([&]() -> int16_t {
        if (!nomFichier || !qv::NomFichierAcceptable(nomFichier))
            return 0;
        UtiliserDossier();
        std::filesystem::path chemin = nomFichier;
        bool depart = std::strcmp(nomFichier, qv::NomFichierDepart) == 0;
        std::error_code ec;
        if (depart && !std::filesystem::exists(chemin, ec)) {
            auto dossier = qv::DossierDonneesLivrees();
            if (dossier.empty())
                return 0;
            chemin = dossier / nomFichier;
        }
        auto lu = qv::ChargerFichier(chemin);
        if (!lu)
            return 0;
        // Built whole before it replaces the game: a failure on the way leaves the game as it was.
        qv::Etat nouveau = std::move(lu->etat);
        // A starting state has no generator of its own: each new game draws one.
        if (lu->depart) {
            graineDeLaPartie =
                graineImposee ? graine : std::random_device{}() * 0x100000001ull ^ std::random_device{}();
            nouveau.alea.Graine(graineDeLaPartie);
            qv::NouvellePartie(nouveau);
        } else
            graineDeLaPartie = 0;
        journal = std::move(lu->journal);
        // A game saved before the shadow game existed starts one from where it stands.
        pourquoi.ombre = lu->ombre ? std::move(*lu->ombre) : qv::DebutOmbre(nouveau);
        pourquoi.explication = lu->explication;
        aExpliquer.reset();
        etat = std::move(nouveau);
        return 1;
    });
}

int16_t SauveQuorvale(const char* nomFichier) {
    return Garde([&]() -> int16_t {
        // A game saved under the library's own names would replace every new game's start or
        // the record; under a temporary's name, the next game's clean-up would delete it.
        if (!nomFichier || !qv::NomFichierAcceptable(nomFichier) || qv::NomReserve(nomFichier) ||
            qv::NomTemporaire(nomFichier))
            return 0;
        UtiliserDossier();
        Expliquer();
        return qv::EcrireFichierAtomique(nomFichier, qv::EcrireEtat(etat, &pourquoi, journal)) ? 1 : 0;
    });
}

void GetQuorvale(int16_t index, int16_t periode, char* tampon) {
    Garde([&] {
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
    });
}

void SetQuorvale(int16_t index, int16_t periode, const char* texte) {
    Garde([&] {
        if (!texte || !qv::IndexValide(index) || periode != 0)
            return;
        std::string s = TexteRecu(texte);
        if (qv::EstTexte(index)) {
            etat.textes[index][0] = s;
            return;
        }
        // The program sends what the player typed: a leading number is enough, garbage is ignored.
        // Bounded as the model bounds its own values, so that every state held can be saved and
        // loaded again.
        auto x = qv::LireNombre(s);
        if (!x)
            return;
        *x = std::clamp(*x, -qv::GrandeurMax, qv::GrandeurMax);
        if (index == nom::annee && (*x < qv::AnneeMin || *x > qv::AnneeMax || std::floor(*x) != *x))
            return;
        etat.nombres[index][0] = *x;
    });
}

void ModelesQuorvale(void) {
    Garde([] {
        qv::Etat avant = etat;
        qv::AvancerAnnee(etat);
        qv::AvancerOmbre(pourquoi.ombre, avant);
        pourquoi.explication.reset();
        aExpliquer = AExpliquer{std::move(avant), etat};
    });
}

void ExportData(void) {
    Garde([] { qv::EcrireFichierAtomique(qv::NomFichierExport, qv::TexteExport(etat)); });
}

int16_t GetNbReac(void) {
    return static_cast<int16_t>(etat.reactions.size());
}

int16_t GetReacNb(int16_t position) {
    if (position < 1 || static_cast<size_t>(position) > etat.reactions.size())
        return 0;
    return etat.reactions[static_cast<size_t>(position) - 1];
}

int16_t EvalProposition(int16_t equipe) {
    if (equipe < -1 || equipe > 1)
        return 0;
    return Garde([&]() -> int16_t { return qv::EvaluerProposition(etat, equipe); });
}

void ResetPop(void) {
    Garde([] { qv::ReinitialiserPopularite(etat); });
}

int16_t ChoixCandidat(void) {
    return Garde([]() -> int16_t { return qv::ChoisirCandidat(etat); });
}

void StopSound(void) {}

void PourquoiQuorvale(int16_t quoi, int16_t i, int16_t j, char* tampon) {
    if (!tampon)
        return;
    tampon[0] = '\0';
    double x = 0;
    if (quoi == 0) {
        Garde(Expliquer);
        if (!pourquoi.explication || i < 0 || i >= catalogue::NbIndicateurs || j < 0 ||
            j >= catalogue::NbParts)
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
    } else if (quoi == 3) {
        Garde(Expliquer);
        const auto& leviers = catalogue::Leviers;
        auto place = std::find(leviers.begin(), leviers.end(), i);
        if (!pourquoi.explication || place == leviers.end() || j != 0)
            return;
        x = pourquoi.explication->leviersAvant[static_cast<size_t>(place - leviers.begin())];
    } else if (quoi == 4) {
        // Before any game the state is empty: its "forecast" would be figures of nothing.
        const double annee = etat.v(nom::annee);
        if (!(annee >= qv::AnneeMin && annee <= qv::AnneeMax))
            return;
        auto v = Garde([&] { return qv::ValeurPrevision(etat, i, j); });
        if (!v)
            return;
        x = *v;
    } else {
        return;
    }
    // Shortest form that reads back to the same double: the parts add up exactly.
    char chiffres[40];
    auto [fin, ec] = std::to_chars(chiffres, chiffres + sizeof chiffres, std::isfinite(x) ? x : 0.0);
    CopierTampon(std::string(chiffres, fin), tampon);
}

int16_t PrevoirQuorvale(const double* leviers, double* prevision) {
    static_assert(QUORVALE_NB_LEVIERS == catalogue::NbLeviers);
    if (!leviers || !prevision)
        return 0;
    return Garde([&]() -> int16_t {
        qv::Etat question = etat;
        for (size_t i = 0; i < catalogue::Leviers.size(); ++i) {
            if (!std::isfinite(leviers[i]))
                return 0;
            question.v(catalogue::Leviers[i], 0) = std::clamp(leviers[i], -qv::GrandeurMax, qv::GrandeurMax);
        }
        const qv::Prevision p = qv::Prevoir(question);
        for (int i = 0; i < catalogue::NbIndicateurs; ++i)
            for (int j = 0; j < qv::NbStatistiques; ++j)
                prevision[qv::NbStatistiques * i + j] = p.valeurs[size_t(i)][size_t(j)];
        return 1;
    });
}

uint64_t GraineDeLaPartie(void) {
    return graineDeLaPartie;
}

void JournalQuorvale(const char* texte) {
    Garde([&] { journal = texte ? qv::Utf8Borne(texte, qv::TailleMaxJournal) : std::string(); });
}

int32_t LireJournalQuorvale(char* tampon, int32_t taille) {
    if (tampon && taille > 0) {
        const size_t n = std::min(journal.size(), static_cast<size_t>(taille) - 1);
        std::memcpy(tampon, journal.data(), n);
        tampon[n] = '\0';
    }
    return static_cast<int32_t>(journal.size());
}

void GraineQuorvale(uint64_t g) {
    graineImposee = true;
    graine = g;
    etat.alea.Graine(g);
}

void ChocEnergieQuorvale(int16_t annee, double facteur) {
    Garde([&] {
        auto& chocs = etat.chocsEnergie;
        std::erase_if(chocs, [&](const auto& c) { return c.first == annee; });
        if (std::isfinite(facteur) && facteur > 0 && facteur != 1)
            chocs.emplace_back(annee, std::min(facteur, 100.0));
    });
}

} // extern "C"
