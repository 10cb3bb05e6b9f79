// SPDX-License-Identifier: GPL-3.0-or-later
#include "previsions.hpp"

#include <QByteArray>
#include <QVector>
#include <cmath>
#include <cstring>

#include "bibliotheque.hpp"
#include "causes.hpp"
#include "routines.hpp"

namespace {

using catalogue::NbIndicateurs;
// The entry point's statistics, in its order.
enum { Mediane, Bas, Haut, Moyenne };

// Every lever left as last year: the mirror's past, which reads back to the library's numbers.
ValeursLeviers LeviersDeLAnDernier() {
    ValeursLeviers v;
    for (int16_t k : catalogue::Leviers)
        v[k] = MPasse(k, 1);
    return v;
}

// The question asked with the levers as a value: neither the game nor the library changes.
std::optional<Fourchettes> Prevoir(const ValeursLeviers& v) {
    std::array<double, catalogue::NbLeviers> leviers{};
    for (size_t i = 0; i < catalogue::Leviers.size(); ++i)
        leviers[i] = v[catalogue::Leviers[i]];
    std::array<double, 4 * NbIndicateurs> p{};
    if (Lib().PrevoirQuorvale(leviers.data(), p.data()) != 1)
        return std::nullopt;
    Fourchettes f;
    for (size_t i = 0; i < size_t(NbIndicateurs); ++i)
        f[i] = {p[4 * i + Mediane], p[4 * i + Bas], p[4 * i + Haut], p[4 * i + Moyenne]};
    return f;
}

} // namespace

double ValeurIndicateurA(int i, int p) {
    const catalogue::LectureIndicateur& l = catalogue::Lectures[size_t(i)];
    const double x = NombreBibliothequeA(l.variable, p);
    if (l.diviseur < 0)
        return x;
    const double d = NombreBibliothequeA(l.diviseur, p);
    return std::fabs(d) > 1e-12 ? 100 * x / d : 0;
}

bool PrevisionsFournies() {
    return Lib().PourquoiQuorvale && Lib().PrevoirQuorvale;
}

namespace {
// Both entry points: a library that has the question as a value knows forecasts.
bool Disponible() {
    return PrevisionsFournies();
}
} // namespace

std::optional<AnneePrevue> LireAnneePrevue() {
    if (!Disponible())
        return std::nullopt;
    AnneePrevue a;
    a.annee = int(std::lround(NombreBibliothequeA(nom::annee, 0)));
    for (int i = 0; i < NbIndicateurs; ++i)
        a.avant[size_t(i)] = ValeurIndicateurA(i, 1);
    std::optional<Fourchettes> decisions = Prevoir(LeviersEnCours());
    if (!decisions)
        return std::nullopt;
    a.decisions = *decisions;
    std::optional<Fourchettes> sans = Prevoir(LeviersDeLAnDernier());
    if (!sans)
        return std::nullopt;
    a.sansRienFaire = *sans;
    return a;
}

std::optional<Fourchettes> PrevoirPolitique(Politique p) {
    if (!Disponible())
        return std::nullopt;
    return Prevoir(LeviersAvecPolitique(p));
}

QString LibellePrevision(int i) {
    static const char* const unites[NbIndicateurs] = {"%", "%", "%", "% du PIB", "% du PIB", "%"};
    return QString::fromUtf8(FichesIndicateurs[size_t(i)].onglet).remove(QLatin1Char('&')) +
           QStringLiteral(" (%1)").arg(QString::fromUtf8(unites[i]));
}

QString ChiffrePrevision(double x) {
    return ChiffreFrancais(x, 1);
}

QString TexteFourchette(const Fourchette& f) {
    return QStringLiteral("%1 (%2 à %3)")
        .arg(ChiffrePrevision(f.mediane), ChiffrePrevision(f.bas), ChiffrePrevision(f.haut));
}

QString TextePrevisionPolitique(Politique p) {
    auto actuelle = LireAnneePrevue();
    auto plan = actuelle ? PrevoirPolitique(p) : std::nullopt;
    if (!plan)
        return {};
    QString s = QStringLiteral("\n\nPrévisions pour %1, avec cette politique puis avec vos décisions "
                               "actuelles (au centre, et entre parenthèses la fourchette où l'année a "
                               "huit chances sur dix de tomber) :")
                    .arg(actuelle->annee);
    for (int i = 0; i < NbIndicateurs; ++i)
        s += QStringLiteral("\n%1 : %2, contre %3")
                 .arg(LibellePrevision(i), TexteFourchette((*plan)[size_t(i)]),
                      TexteFourchette(actuelle->decisions[size_t(i)]));
    return s;
}
