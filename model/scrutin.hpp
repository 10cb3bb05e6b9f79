// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of both elections and of the teams' objectives, apart from the windows that show
// them: the shares, the count, the comments, the objectives' bounds.
#pragma once

#include <QString>
#include <array>

#include "indices.hpp"
#include "promesses.hpp"

// The general text form of a number: no leading space, no trailing zeros, "." as point.
QString TexteSimple(double x);
// An objective as the mirror holds it: the text it was promised as, or its number in the
// general form.
QString TexteObjectif(int k);

// --- Objectives ------------------------------------------------------------------------------

// A team's objectives from its first variable: growth, unemployment, inflation, external
// balance (the rows below), then the franc held.
inline constexpr int DecalageMaintienDuFranc = 4;

struct LigneObjectif {
    int decalage;        // from the team's first objective variable
    const char* equipes; // the field's name in the teams' window
    const char* urnes;   // the field's name in the election panel
    const char* legende;
    const char* unite;      // in the teams' window
    const char* uniteUrnes; // in the election panel
    const char* minimum;    // the bounds as the field shows them
    const char* maximum;
    int aide; // help topic
};
extern const std::array<LigneObjectif, 4> LignesObjectifs;

// The field's text after it loses the focus: its leading number, a comma read as the point it
// is sent as, brought within the row's bounds; the text as typed when it is within.
QString BornerObjectif(const LigneObjectif& ligne, const QString& texte);

// --- Legislative election --------------------------------------------------------------------

// The governing team's share: half of popularity and its programme's appeal when the other
// team was not named, else popularity plus its appeal minus the other's.
double ScoreLegislatif(bool solo, double popularite, double attrait, double attraitAutre);
// Programmes whose credibility gap exceeds this count for a fixed appeal.
using catalogue::AttraitCatastrophique, catalogue::EcartCatastrophique;
// Nearest whole number, halves to the even one.
int ArrondiPair(double x);
QString CommentaireLegislatives(int resultat0, const QString& gouvernement, const QString& opposition);

// --- Presidential election -------------------------------------------------------------------

// The incumbent's share: popularity plus a third of its candidate's lead, rounded down.
int PartSortant(double popularite, double candidat1, double candidat2, bool equipe1Preside);
QString CommentairePresidentielle(int voix0, const QString& sortant, const QString& autre);

// --- The count of both elections ------------------------------------------------------------

// One unit more in each box per tick, as long as the box's share is not reached; the boxes are
// full from the sixteenth tick, only the length of the count tells the shares.
inline constexpr double HauteurUrne = 14.25;
inline constexpr int IntervalleComptage = 80; // ms
inline constexpr int IntervalleAccelere = 5;

class Depouillement {
  public:
    void Commencer(int part0, int part1);
    // One tick; true when both shares were reached before it (the count is over).
    bool Tour();
    // What box i shows, in scale units, never above the box's height nor below 0.
    double Hauteur(int i) const;
    int Compteur() const { return compteur; }

  private:
    std::array<int, 2> parts{};
    std::array<double, 2> hauteurs{};
    int compteur = 0;
};
