// SPDX-License-Identifier: GPL-3.0-or-later
#include "pourquoi.hpp"

#include <bit>

#include "catalogue.hpp"
#include "interne.hpp"
#include "modele.hpp"

namespace qv {
namespace {

using catalogue::NbCauses;
using catalogue::NbIndicateurs;
constexpr int NbCombinaisons = 1 << NbCauses;
constexpr int BitMonde = static_cast<int>(catalogue::Cause::Monde);

// Shapley weights |S|! (n - |S| - 1)! / n! by the size of S.
constexpr std::array<double, NbCauses> Poids = [] {
    std::array<double, NbCauses> w{};
    auto fact = [](int m) {
        double f = 1;
        for (int i = 2; i <= m; ++i)
            f *= i;
        return f;
    };
    for (int s = 0; s < NbCauses; ++s)
        w[s] = fact(s) * fact(NbCauses - s - 1) / fact(NbCauses);
    return w;
}();

using Indicateurs = std::array<double, NbIndicateurs>;

Indicateurs Lire(const Etat& e, int p) {
    Indicateurs r{};
    for (int i = 0; i < NbIndicateurs; ++i)
        r[i] = ValeurIndicateur(e, i, p);
    return r;
}

constexpr Variante MondeTenu{&TenirMonde};
constexpr Variante SansFichiers{};

} // namespace

double ValeurIndicateur(const Etat& e, int i, int p) {
    const catalogue::LectureIndicateur& l = catalogue::Lectures[size_t(i)];
    return l.diviseur < 0 ? e.v(l.variable, p) : 100 * Ratio(e.v(l.variable, p), e.v(l.diviseur, p));
}

double CroissanceMarchesMondiaux(const Etat& e, int p) {
    return 100 * (Ratio(e.v(nom::DemandeMondiale, p), e.v(nom::DemandeMondiale, p + 1), 1) - 1);
}

void TenirMonde(Etat& e) {
    for (int k : {nom::tfmo, nom::tirm, nom::ttmo})
        e.v(k) = e.v(k, 1);
    // Indices: last year's growth once more.
    for (int k : {nom::DemandeMondiale, nom::PrixMondiaux})
        e.v(k) = e.v(k, 1) * Ratio(e.v(k, 1), e.v(k, 2), 1);
}

Explication ExpliquerAnnee(const Etat& avant, const Etat& apres) {
    const Etat joue = EtatDeCalcul(avant);
    Etat retour = avant;
    for (auto famille : catalogue::Familles)
        for (int16_t k : famille)
            retour.v(k, 0) = retour.v(k, 1);
    const Etat revenu = EtatDeCalcul(retour);

    // valeurs[m]: the indicators when the causes of the bits of m are as played.
    std::array<Indicateurs, NbCombinaisons> valeurs{};
    valeurs[NbCombinaisons - 1] = Lire(apres, 1);
    Etat essai;
    for (int m = 0; m < NbCombinaisons - 1; ++m) {
        essai = joue;
        for (int f = 0; f < catalogue::NbFamilles; ++f)
            if (!(m & (1 << f)))
                for (int16_t k : catalogue::Familles[f])
                    essai.nombres[k] = revenu.nombres[k];
        CalculerAnnee(essai, m & (1 << BitMonde) ? &SansFichiers : &MondeTenu);
        valeurs[m] = Lire(essai, 0);
    }

    Explication x;
    for (size_t j = 0; j < catalogue::Leviers.size(); ++j)
        x.leviersAvant[j] = avant.v(catalogue::Leviers[j], 1);
    const Indicateurs avantAnnee = Lire(joue, 1);
    for (int i = 0; i < NbIndicateurs; ++i) {
        auto& parts = x.parts[i];
        parts[catalogue::PartAvant] = avantAnnee[i];
        parts[catalogue::PartApres] = valeurs[NbCombinaisons - 1][i];
        parts[catalogue::PartReste] = valeurs[0][i] - avantAnnee[i];
        for (int c = 0; c < NbCauses; ++c) {
            double phi = 0;
            for (int m = 0; m < NbCombinaisons; ++m)
                if (!(m & (1 << c)))
                    phi += Poids[std::popcount(static_cast<unsigned>(m))] *
                           (valeurs[m | (1 << c)][i] - valeurs[m][i]);
            parts[catalogue::PartCause0 + c] = phi;
        }
    }
    return x;
}

bool ExplicationValide(const Explication& x) {
    // Indicators are percentages: a part beyond this is no year's.
    constexpr double PartMax = 1e9;
    for (const auto& parts : x.parts) {
        double somme = 0, grandeur = 1;
        for (int j = 0; j < catalogue::NbParts; ++j) {
            if (!std::isfinite(parts[j]) || std::fabs(parts[j]) > PartMax)
                return false;
            grandeur += std::fabs(parts[j]);
            if (j != catalogue::PartApres)
                somme += parts[j];
        }
        // Rounding of the 2^7 sums only.
        if (std::fabs(somme - parts[catalogue::PartApres]) > 1e-9 * grandeur)
            return false;
    }
    for (double levier : x.leviersAvant)
        if (!std::isfinite(levier) || std::fabs(levier) > GrandeurMax)
            return false;
    return true;
}

Etat DebutOmbre(const Etat& e) {
    Etat ombre = e;
    for (int16_t k : catalogue::Leviers)
        ombre.v(k, 0) = ombre.v(k, 1);
    return ombre;
}

void AvancerOmbre(Etat& ombre, const Etat& avant) {
    for (int k = 0; k < NbVariables; ++k) {
        const auto ecrivains = catalogue::Fiche(k).ecrivains;
        if ((ecrivains & (catalogue::Elections | catalogue::Equipes)) && !(ecrivains & catalogue::Levier)) {
            ombre.nombres[k][0] = avant.nombres[k][0];
            ombre.textes[k][0] = avant.textes[k][0];
        }
    }
    ombre.alea = avant.alea;
    AvancerAnnee(ombre, &SansFichiers);
}

} // namespace qv
