// SPDX-License-Identifier: GPL-3.0-or-later
// The run of a game: every state change from the new game to its end (the teams, the year
// step, both elections and both dissolutions, the end of a solo game), apart from the windows
// that gather what the player types and show what happened. The simulator plays through the
// same functions. Each asks the library exactly what the program always asked, in that order.
//
// The game's journal (journal.hpp) is kept here too: the decisions of each year, the years
// played, the elections held, how it ended.
#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "journal.hpp"

// The game in progress, or the last one until another starts or is loaded.
const JournalPartie& Journal();
// The game before it, kept when another starts or is loaded (empty before the second game).
const JournalPartie& JournalPrecedent();
// The game was saved: every year validated so far is in the file.
void NoterSauvegarde();
// Years validated since the game was started, loaded or last saved.
int AnneesNonSauvees();
// The player quits or gives up the game; a game already over keeps its end.
void TerminerPartie(FinPartie fin);

// --- New game and loaded game ---------------------------------------------------------------

inline const QString PresidentParDefaut = QStringLiteral("Tormand");
inline const QString PremierParDefaut = QStringLiteral("Vasquel");

// The library loads the 1989 starting state and a new journal starts. False when it is
// missing or damaged.
bool CommencerNouvellePartie();
// A saved game by its file name, with the journal saved in it (a file without one: a journal
// that starts there). False when the library refuses it.
bool ReprendrePartie(const QString& fichier);
// Saves the game under that file name (with its extension), its journal with it. False when
// the library refuses it.
bool EnregistrerPartie(const QString& fichier);
// Plays a journal's game again from its start as it was played: the same seed, teams' window,
// lever changes year by year and promises at each legislative election, up to the last year it
// holds, then the changes of the year not yet computed. No export file is touched. False when it
// cannot be (no start in it, a library that cannot fix its seed, the start refused).
bool RejouerPartie(JournalPartie j);

// The first objective and preference variables of team 1 or 2.
int PremierObjectifEquipe(int equipe);
int PremierePreferenceEquipe(int equipe);
// Team 1 or 2's programme, as the library holds it.
ProgrammeEquipe ProgrammeDeLEquipe(int equipe);
// Writes team 1 or 2's programme to the library.
void EcrireProgramme(int equipe, const ProgrammeEquipe& programme);

// Names both teams and writes the shown team's programme; the mirror is read afterwards (the
// office does as it opens). A team 2 not fully named makes a
// solo game: its missing names are drawn and team 1 governs and presides; otherwise the
// library chooses the camp in office. True for a solo game.
bool FormerEquipes(const NouvellesEquipes& equipes);
// The names drawn for a team 2 left half empty.
extern const std::array<const char*, 6> PremiersTires;
extern const std::array<const char*, 6> PresidentsTires;

// --- The year step --------------------------------------------------------------------------

struct AnneeValidee {
    // The end-of-democracy message: the game is over and the program ends.
    std::optional<QString> finDeLaDemocratie;
    int reactions = 0;           // press reactions the library reports for the year
    bool presidentielle = false; // the presidential election is due, before anything else
};
// The levers sent, the model run, the mirror read (`occupe` brackets the export and the read),
// then what the year brought. No export file when `exporter` is false (the simulator).
AnneeValidee JouerAnnee(const std::function<void(bool occupe)>& occupe = {}, bool exporter = true);
// After the presidential election when there was one: the legislative announcement that opens
// (an Annonce: PasDeLegislatives for none).
Annonce AnnonceLegislatives(bool apresPresidentielle);
inline const QString TitreFinDeLaDemocratie = QStringLiteral("GRAVE ATTEINTE AUX DROITS DE L'HOMME");
// The end-of-democracy message, with the names in office, when both rights to vote are gone.
std::optional<QString> FinDeLaDemocratie();

// --- The presidential election ----------------------------------------------------------------

struct Presidentielle {
    bool equipe1Preside;
    QString sortant, autre; // the presidents' names: the incumbent team's first
    int voix0;              // the incumbent's share, %; the other has 100 - voix0
    QString commentaire;
    bool perdue; // the presidency changes hands
};
// The election of the year, from the mirror; nothing is written until it is concluded.
Presidentielle OuvrirPresidentielle();
// Its result in the model: the presidency changes hands below 50, the next one in seven years.
void ConclurePresidentielle(const Presidentielle& p);

// --- The legislative election -----------------------------------------------------------------

struct OuvertureLegislatives {
    Annonce annonce;    // as AnnonceLegislatives gave it
    bool solo;          // the other team was not named: its column is not the player's
    bool gouvernement1; // team 1 governs
    // Column 0 the governing team, 1 the other: names and first objective variables.
    std::array<QString, 2> noms;
    std::array<int, 2> objectifs;
};
// Opens the election for the vote; its state until then, from the mirror.
OuvertureLegislatives OuvrirLegislatives(Annonce annonce);
bool LegislativesOuvertes();
// A team's standing promises as the mirror holds them, from its first objective variable.
Promesses PromessesEnCours(int premierObjectif);

inline constexpr const char* TitrePromessesCatastrophiques = "Message spécial";
inline constexpr const char* TextePromessesCatastrophiques =
    "Promesses catastrophiques ! Vous n'êtes pas crédible. L'opinion ne va pas être stupide à ce point. "
    "Gagnons les Bahamas pendant qu'il est encore temps.";

struct ResultatLegislatives {
    bool catastrophique;         // the governing team's promises are not credible: show the special message
    double score;                // the governing team's share
    std::array<int, 2> resultat; // both shares rounded, halves to the even number
    bool perdu;                  // the government changed (score below 50)
    std::array<QString, 2> noms; // the governing team's prime minister, then the other's
    QString commentaire;
};
// The vote: both teams' promises (column 0 the governing team; column 1 ignored in a solo
// game), the scores, the next date, and after a defeat the popularity reset and the other team
// in office. Nothing when no election is open: an election is voted once.
std::optional<ResultatLegislatives> VoterLegislatives(const std::array<Promesses, 2>& promesses);
// The closing after the count: after a defeat the press review is no longer available. True
// when the defeat ends a solo game.
bool FermerLegislatives();
// What the last vote gave, for the closing.
std::optional<ResultatLegislatives> DernieresLegislatives();

// --- The order of a year's elections ----------------------------------------------------------

// The presidential election when due, then the legislative one when announced (with its
// announcement): the one order, for the windows and for the runs without them.
struct ElectionsDansLOrdre {
    std::function<void()> presidentielle;
    std::function<void(Annonce annonce)> legislatives;
};
void TenirDansLOrdre(bool presidentielle, const ElectionsDansLOrdre& e);

// --- A year's elections without windows (simulator, endurance) -------------------------------

struct ElectionsDeLAnnee {
    QVector<ElectionTenue> tenues; // as the journal records them, in order
    bool finDePartie = false;      // a solo game lost
};
// After JouerAnnee: the presidential election when due, then the legislative one when
// announced, each counted at once; `promettre` gives both columns' promises (column 0 the
// governing team), by default the standing ones.
using Promettre = std::function<std::array<Promesses, 2>(const OuvertureLegislatives&)>;
ElectionsDeLAnnee JouerElections(const AnneeValidee& annee, const Promettre& promettre = {});
