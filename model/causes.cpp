// SPDX-License-Identifier: GPL-3.0-or-later
#include "causes.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bibliotheque.hpp"
#include "routines.hpp"

using catalogue::NbCauses;
using catalogue::NbIndicateurs;

namespace {

// What the library writes for a request, empty when it has nothing.
QString Texte(int quoi, int i, int j) {
    return TextePourquoi(quoi, i, j);
}

// Families named as a whole when more than two of their levers moved.
struct NomFamille {
    const char* texte;
    bool pluriel;
};
constexpr NomFamille NomsFamilles[catalogue::NbFamilles] = {
    {"La politique monétaire et de change", false},
    {"Les changements d'impôts et de cotisations", true},
    {"Les changements de dépenses et de prestations", true},
    {"Les mesures sur le travail et les âges", true},
    {"Les choix de structure", true},
    {"Les mesures sur les droits et l'immigration", true},
};

QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// How a sentence names a lever that went up or down (for flags: set or cleared).
QString NomLevier(const Changement& c) {
    const catalogue::FicheLevier* f = catalogue::LeLevier(c.k);
    if (!f)
        return QStringLiteral("La variable %1").arg(c.k);
    bool hausse = f->saisie == catalogue::Saisie::Case ? c.apres != 0 : c.apres > c.avant;
    std::string_view nom = hausse || f->baisse.empty() ? f->hausse : f->baisse;
    if (nom.empty())
        return QStringLiteral("Le nouveau choix « %1 »").arg(Utf8(f->legende));
    return Utf8(nom);
}

QString Minuscule(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toLower();
    return s;
}

// "point de croissance", "2,5 points de croissance"
QString Unite(const char* unite, double x) {
    QString u = QString::fromUtf8(unite);
    if (std::fabs(x) >= 2)
        u.replace(0, 5, QStringLiteral("points"));
    return u;
}

// Hundredths are counted exactly while they stay within this (a double's whole numbers);
// beyond it, or not finite, a value is no year's and counts as the bound, or 0.
double Centiemes(double x) {
    constexpr double Limite = 1e15;
    x *= 100;
    return std::isfinite(x) ? std::clamp(x, -Limite, Limite) : 0.0;
}
// A value as the window may show it.
double Montrable(double x) {
    return Centiemes(x) / 100;
}

// Below that, a part is no cause worth a sentence.
constexpr double Seuil = 0.005;

} // namespace

bool PourquoiFourni() {
    return static_cast<bool>(Lib().PourquoiQuorvale);
}

QString TextePasFourni() {
    return QStringLiteral("Cette bibliothèque de simulation ne fournit pas « Pourquoi ? » "
                          "ni la partie « Sans rien faire ».");
}

std::optional<AnneeExpliquee> LireAnneeExpliquee() {
    if (!PourquoiFourni() || Texte(0, 0, 0).trimmed().isEmpty())
        return std::nullopt;
    AnneeExpliquee a;
    for (int i = 0; i < NbIndicateurs; ++i)
        for (int j = 0; j < catalogue::NbParts; ++j)
            a.parts[size_t(i)][size_t(j)] = NombreEnTete(Texte(0, i, j));
    // The history holds the year governed at period 1, the one before at period 2.
    a.annee = int(std::lround(std::clamp(NombreBibliothequeA(nom::annee, 1), -1e6, 1e6)));
    for (auto famille : catalogue::Familles)
        for (int16_t k : famille) {
            double avant = NombreEnTete(Texte(3, k, 0)), apres = NombreBibliothequeA(k, 1);
            // The mirror sends untouched levers back with two decimals: that is no decision.
            if (std::fabs(apres - avant) > 0.0051)
                a.changements.push_back({k, avant, apres});
        }
    a.ecartMondial = NombreEnTete(Texte(2, 0, 1)) - NombreEnTete(Texte(2, 0, 2));
    return a;
}

std::optional<double> SansRienFaire(int k, int periode) {
    if (!PourquoiFourni() || periode < 0 || periode > 13)
        return std::nullopt;
    QString t = Texte(1, k, periode);
    if (t.trimmed().isEmpty())
        return std::nullopt;
    return NombreEnTete(t);
}

std::optional<QVector<double>> CheminSansRienFaire(int k) {
    if (!PourquoiFourni())
        return std::nullopt;
    QVector<double> chemin;
    for (int i = 13; i >= 1; --i) {
        QString t = Texte(1, k, i);
        if (t.trimmed().isEmpty())
            return std::nullopt;
        chemin.push_back(NombreEnTete(t));
    }
    return chemin;
}

const std::array<FicheIndicateur, NbIndicateurs> FichesIndicateurs = {{
    {"&Croissance", "Taux de croissance du PIB (%)", "point de croissance", "apporté", "coûté", true},
    {"C&hômage", "Taux de chômage (%)", "point de chômage", "ajouté", "retiré", false},
    {"I&nflation", "Taux d'inflation (%)", "point d'inflation", "ajouté", "retiré", false},
    {"Solde &public", "Solde des finances publiques (% du PIB)", "point de PIB",
     "amélioré le solde public de", "creusé le solde public de", true},
    {"Solde e&xtérieur", "Rapport solde extérieur sur PIB (%)", "point de PIB",
     "amélioré le solde extérieur de", "dégradé le solde extérieur de", true},
    {"P&opularité", "Popularité du gouvernement (%)", "point de popularité", "apporté", "coûté", true},
}};

const std::array<const char*, NbCauses + 1> NomsCourtsCauses = {"Monnaie", "Impôts", "Budget", "Travail",
                                                                "Choix",   "Droits", "Monde",  "Élan"};

std::array<double, NbCauses + 1> PartsArrondies(const Parts& p) {
    constexpr int n = NbCauses + 1;
    // Hundredths: the change shown, and each part's floor with what it leaves over.
    double cible = std::floor(Centiemes(p[catalogue::PartApres]) + 0.5) -
                   std::floor(Centiemes(p[catalogue::PartAvant]) + 0.5);
    std::array<double, n> entiers{};
    std::array<double, n> restes{};
    double somme = 0;
    for (int c = 0; c < n; ++c) {
        double x = Centiemes(p[size_t(catalogue::PartCause0 + c)]);
        entiers[size_t(c)] = std::floor(x);
        restes[size_t(c)] = x - std::floor(x);
        somme += entiers[size_t(c)];
    }
    std::array<int, n> ordre;
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return restes[size_t(a)] > restes[size_t(b)]; });
    // Parts that add up leave less than one hundredth per part to share; more means they do
    // not add up, and each part then keeps its own rounding.
    double ecart = cible - somme;
    if (std::fabs(ecart) > n) {
        for (int c = 0; c < n; ++c)
            entiers[size_t(c)] += restes[size_t(c)] >= 0.5 ? 1 : 0;
        ecart = 0;
    }
    for (int i = 0; ecart > 0; i = (i + 1) % n, --ecart)
        ++entiers[size_t(ordre[size_t(i)])];
    for (int i = n - 1; ecart < 0; i = (i + n - 1) % n, ++ecart)
        --entiers[size_t(ordre[size_t(i)])];
    std::array<double, n> r{};
    for (int c = 0; c < n; ++c)
        r[size_t(c)] = entiers[size_t(c)] / 100;
    return r;
}

QVector<Barre> Cascade(const AnneeExpliquee& a, int indicateur) {
    const Parts& p = a.parts[size_t(indicateur)];
    const double avant = Arrondi2(Montrable(p[catalogue::PartAvant]));
    QVector<Barre> barres;
    barres.push_back({QString::number(a.annee - 1), 0, avant, GenreBarre::Total});
    double niveau = avant;
    auto parts = PartsArrondies(p);
    for (int c = 0; c <= NbCauses; ++c) {
        double suivant = Arrondi2(niveau + parts[size_t(c)]);
        barres.push_back({QString::fromUtf8(NomsCourtsCauses[size_t(c)]), niveau, suivant,
                          suivant >= niveau ? GenreBarre::Hausse : GenreBarre::Baisse});
        niveau = suivant;
    }
    barres.push_back({QString::number(a.annee), 0, niveau, GenreBarre::Total});
    return barres;
}

Designation SujetCause(const AnneeExpliquee& a, int cause) {
    if (cause == NbCauses)
        return {QStringLiteral("L'élan propre de l'économie"), false};
    if (cause == static_cast<int>(catalogue::Cause::Monde)) {
        if (a.ecartMondial < -0.25)
            return {QStringLiteral("Le ralentissement mondial"), false};
        if (a.ecartMondial > 0.25)
            return {QStringLiteral("L'embellie mondiale"), false};
        return {QStringLiteral("La conjoncture mondiale"), false};
    }
    QVector<Changement> siens;
    for (const Changement& c : a.changements)
        for (int16_t k : catalogue::Familles[size_t(cause)])
            if (c.k == k)
                siens.push_back(c);
    if (siens.size() == 1)
        return {NomLevier(siens[0]), false};
    if (siens.size() == 2)
        return {NomLevier(siens[0]) + QStringLiteral(" et ") + Minuscule(NomLevier(siens[1])), true};
    const NomFamille& f = NomsFamilles[cause];
    return {QString::fromUtf8(f.texte), f.pluriel};
}

QString MontantFrancais(double x) {
    x = std::fabs(x);
    return ChiffreFrancais(x, x < 0.05 ? 2 : 1);
}

QString PhraseCauses(const AnneeExpliquee& a, int indicateur) {
    const Parts& p = a.parts[size_t(indicateur)];
    const FicheIndicateur& f = FichesIndicateurs[size_t(indicateur)];
    std::array<int, NbCauses> ordre;
    std::iota(ordre.begin(), ordre.end(), 0);
    auto part = [&](int c) { return Montrable(p[size_t(catalogue::PartCause0 + c)]); };
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int x, int y) { return std::fabs(part(x)) > std::fabs(part(y)); });

    auto proposition = [&](int c) {
        Designation s = SujetCause(a, c);
        double x = part(c);
        return s.texte + (s.pluriel ? QStringLiteral(" ont ") : QStringLiteral(" a ")) +
               QString::fromUtf8(x > 0 ? f.plus : f.moins) + QLatin1Char(' ') + MontantFrancais(x) +
               QLatin1Char(' ') + Unite(f.unite, x);
    };
    QString phrase;
    if (std::fabs(part(ordre[0])) < Seuil) {
        phrase = QStringLiteral("Ni vos décisions ni le monde n'ont pesé cette année.");
    } else {
        phrase = proposition(ordre[0]);
        if (std::fabs(part(ordre[1])) >= Seuil) {
            if ((part(ordre[0]) > 0) == (part(ordre[1]) > 0))
                phrase += QStringLiteral(" ; ") + Minuscule(SujetCause(a, ordre[1]).texte) +
                          QStringLiteral(", ") + MontantFrancais(part(ordre[1]));
            else
                phrase += QStringLiteral(" ; ") + Minuscule(proposition(ordre[1]));
        }
        phrase += QLatin1Char('.');
    }
    double reste = Montrable(p[catalogue::PartReste]);
    if (std::fabs(reste) >= Seuil)
        phrase += QStringLiteral(" Le reste, %1%2 %3, tient à l'élan propre de l'économie.")
                      .arg(reste > 0 ? QStringLiteral("+") : QStringLiteral("−"), MontantFrancais(reste),
                           Unite("point", reste));
    return phrase;
}
