// SPDX-License-Identifier: GPL-3.0-or-later
#include "prevision.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "modele.hpp"
#include "pourquoi.hpp"

namespace qv {
namespace {

// Keeps the forecast's generators apart from the game's own sequence.
constexpr uint64_t SelPrevision = 0x5052455649534953ull;
constexpr Variante SansFichiers{};

} // namespace

double Quantile(const std::vector<double>& tries, double q) {
    const double position = q * static_cast<double>(tries.size() - 1);
    const size_t bas = static_cast<size_t>(position);
    const size_t haut = std::min(bas + 1, tries.size() - 1);
    return tries[bas] + (position - static_cast<double>(bas)) * (tries[haut] - tries[bas]);
}

std::array<double, NbStatistiques> Statistiques(std::vector<double> tirs) {
    std::sort(tirs.begin(), tirs.end());
    double somme = 0;
    for (double x : tirs)
        somme += x;
    std::array<double, NbStatistiques> v{};
    v[size_t(Statistique::Mediane)] = Quantile(tirs, 0.5);
    v[size_t(Statistique::Decile1)] = Quantile(tirs, 0.1);
    v[size_t(Statistique::Decile9)] = Quantile(tirs, 0.9);
    v[size_t(Statistique::Moyenne)] = somme / static_cast<double>(tirs.size());
    return v;
}

Prevision Prevoir(const Etat& e, int tirages) {
    tirages = std::max(tirages, 1);
    const Etat base = EtatDeCalcul(e);
    Alea graines;
    graines.s = e.alea.s ^ SelPrevision;
    std::array<std::vector<double>, catalogue::NbIndicateurs> tirs;
    for (auto& t : tirs)
        t.resize(static_cast<size_t>(tirages));
    Etat essai;
    for (int r = 0; r < tirages; ++r) {
        essai = base;
        essai.alea.s = graines.Suivant();
        CalculerAnnee(essai, &SansFichiers);
        for (int i = 0; i < catalogue::NbIndicateurs; ++i)
            tirs[size_t(i)][size_t(r)] = ValeurIndicateur(essai, i, 0);
    }
    Prevision p;
    for (int i = 0; i < catalogue::NbIndicateurs; ++i)
        p.valeurs[size_t(i)] = Statistiques(std::move(tirs[size_t(i)]));
    return p;
}

std::optional<double> ValeurPrevision(const Etat& e, int i, int j) {
    constexpr int n = catalogue::NbIndicateurs;
    if (i < 0 || i >= 2 * n || j < 0 || j >= NbStatistiques)
        return std::nullopt;
    // Computed afresh: the program asks for a forecast whole, as a value (PrevoirQuorvale).
    const Prevision p = Prevoir(i < n ? e : DebutOmbre(e));
    return p.valeurs[size_t(i % n)][size_t(j)];
}

} // namespace qv
