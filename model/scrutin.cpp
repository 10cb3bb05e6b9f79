// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrutin.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "miroir.hpp"
#include "routines.hpp"

QString TexteSimple(double x) {
    if (!std::isfinite(x) || x == 0)
        return QStringLiteral("0");
    return QString::number(x, 'g', 15);
}

QString TexteObjectif(int k) {
    return EstTexte(M(k)) ? std::get<QString>(M(k)) : TexteSimple(MNombre(k));
}

const std::array<LigneObjectif, 4> LignesObjectifs = {{
    {0, "e_croissance", "obj_croissance", "Croissance", "%", "%", "-2", "10", 50},
    {1, "e_chômage", "obj_chomage", "Chômage", "%", "%", "1", "20", 49},
    {2, "e_inflation", "obj_inflation", "Inflation", "%", "%", "1", "30", 48},
    {3, "e_soldeextérieur", "obj_soldext", "Solde extérieur", "% PIB", "% du PIB", "-10", "10", 51},
}};

namespace {

// The number an objective's text stands for. Its commas go to the library as points, so they
// are read as points here too.
double ValeurObjectif(const QString& texte) {
    return NombreEnTete(VirguleEnPoint(texte));
}

} // namespace

QString BornerObjectif(const LigneObjectif& ligne, const QString& texte) {
    double n = ValeurObjectif(texte);
    QString minimum = QString::fromLatin1(ligne.minimum), maximum = QString::fromLatin1(ligne.maximum);
    if (n < minimum.toDouble())
        return minimum;
    if (n > maximum.toDouble())
        return maximum;
    return texte;
}

double ScoreLegislatif(bool solo, double popularite, double attrait, double attraitAutre) {
    return solo ? (popularite + attrait) / 2 : popularite + attrait - attraitAutre;
}

int ArrondiPair(double x) {
    if (!std::isfinite(x))
        return 0;
    x = std::clamp(x, double(INT_MIN / 2), double(INT_MAX / 2));
    double bas = std::floor(x), reste = x - bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2) != 0))
        bas += 1;
    return int(bas);
}

namespace {

// The first row whose limit the share is below; %1 the first name, %2 the other.
struct Palier {
    int sous;
    const char* phrase;
};

QString Commenter(const Palier* paliers, size_t n, int part, const QString& premier, const QString& autre) {
    size_t i = 0;
    while (i + 1 < n && part >= paliers[i].sous)
        ++i;
    // One pass over the sentence: a name is put in as it stands, whatever it holds.
    const QString phrase = QString::fromUtf8(paliers[i].phrase);
    QString texte;
    for (qsizetype c = 0; c < phrase.size(); ++c) {
        if (phrase[c] == QLatin1Char('%') && c + 1 < phrase.size() &&
            (phrase[c + 1] == QLatin1Char('1') || phrase[c + 1] == QLatin1Char('2'))) {
            texte += phrase[c + 1] == QLatin1Char('1') ? premier : autre;
            ++c;
        } else {
            texte += phrase[c];
        }
    }
    return texte;
}

const Palier PaliersLegislatives[] = {
    {30, "La liste %2 atomise les supporters de %1"},
    {45, "Sévère déculottée de %1"},
    {50, "Défaite honorable de %1"},
    {53, "Victoire d'extrême justesse de %1. Des urnes trafiquées ?"},
    {65, "%2 n'avait aucune chance"},
    {INT_MAX, "Triomphe historique de %1, un des plus grands hommes d'Etat que la France ait connu."},
};

const Palier PaliersPresidentielle[] = {
    {35, "%1 a été ridiculisé"},           {44, "%2 triomphe sans peine"},     {50, "%2 bat de peu %1"},
    {53, "D'extrème justesse, %1! Bravo"}, {65, "Victoire confortable de %1"}, {INT_MAX, "Plébiscite de %1"},
};

} // namespace

QString CommentaireLegislatives(int resultat0, const QString& gouvernement, const QString& opposition) {
    return Commenter(PaliersLegislatives, std::size(PaliersLegislatives), resultat0, gouvernement,
                     opposition);
}

int PartSortant(double popularite, double candidat1, double candidat2, bool equipe1Preside) {
    double avance = equipe1Preside ? candidat1 - candidat2 : candidat2 - candidat1;
    double s = std::floor(popularite + avance / 3);
    // The share is a 16-bit whole number.
    return std::isfinite(s) ? int(std::clamp(s, -32768.0, 32767.0)) : 0;
}

QString CommentairePresidentielle(int voix0, const QString& sortant, const QString& autre) {
    return Commenter(PaliersPresidentielle, std::size(PaliersPresidentielle), voix0, sortant, autre);
}

void Depouillement::Commencer(int part0, int part1) {
    parts = {part0, part1};
    hauteurs = {0, 0};
    compteur = 0;
}

bool Depouillement::Tour() {
    bool fini = true;
    for (size_t i = 0; i < 2; ++i)
        if (compteur <= parts[i]) {
            hauteurs[i] = compteur;
            fini = false;
        }
    ++compteur;
    return fini;
}

double Depouillement::Hauteur(int i) const {
    return std::clamp(hauteurs[size_t(i & 1)], 0.0, HauteurUrne);
}
