// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a game: what the player decided (the teams, each year's lever changes, the
// promises of each legislative election) and what came of it (the years, the elections, the
// end). It is saved with the game, and a game can be played again from it. Its shape is
// stable; new fields are only ever added.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "leviers.hpp"

enum class TypeElection { Legislatives, Presidentielle };
// What opens a legislative election, as the journal, the year step and the ballot panel number
// it (a plain enum: the number is what the journal and the simulator's table write).
enum Annonce : int {
    PasDeLegislatives = 0,
    DissolutionParLePresident = 1, // a new president of the other camp
    DissolutionParLesSondages = 2, // the government's popularity below 50 % while power is shared
    LegislativesPrevues = 3,       // the year of the scheduled election
};
// An announcement as a number reads back (a saved journal, a table): the one decoding of it.
// A number that is none reads as the scheduled election for a legislative one, none otherwise.
Annonce AnnonceLue(int nombre, TypeElection type);
enum class FinPartie {
    EnCours,
    DefaiteSolo,       // the only named team lost a legislative election
    FinDeLaDemocratie, // both rights to vote abolished
    Quittee,           // the player left the program
    NouvellePartie,    // the player gave it up for a new one
};

// What a team promises: growth, unemployment, inflation, external balance as typed (each
// brought within its field's bounds when written), and whether the franc keeps its value.
struct Promesses {
    std::array<QString, 4> objectifs;
    bool maintien = false;
    bool operator==(const Promesses&) const = default;
};
struct ProgrammeEquipe {
    Promesses promesses;
    std::array<double, 12> preferences{}; // sex, age, profession, as the teams' window orders them
    bool operator==(const ProgrammeEquipe&) const = default;
};

struct NomsEquipe {
    QString president, premier;
    bool operator==(const NomsEquipe&) const = default;
};
struct NouvellesEquipes {
    std::array<NomsEquipe, 2> noms; // team 1 left empty takes the default names
    int equipeAffichee = -1;        // the team whose programme goes with the names, -1 none
    ProgrammeEquipe programme;
    // A team 2 left half empty: the prime minister's and the president's names drawn for it;
    // empty, they are drawn as the teams are formed.
    std::array<QString, 2> tires;
    bool operator==(const NouvellesEquipes&) const = default;
};

struct AnneeJouee {
    int annee;                               // the year just computed
    double performance;                      // its score (variable 119)
    double record;                           // the record to beat at that time (variable 169)
    std::vector<DecisionLevier> decisions{}; // the lever changes it was computed with, in order
};

struct ElectionTenue {
    int annee;
    TypeElection type;
    Annonce annonce; // legislative: what opened it; presidential: PasDeLegislatives
    double score;    // the governing team's share, or the incumbent president's
    bool gagnee;     // the team in office keeps it
    QString commentaire;
    // What decided it, as the vote read it (NaN where it does not apply): the government's
    // popularity, its programme's appeal and the other team's (legislative only).
    double popularite = std::nan("");
    double attrait = std::nan(""), attraitAutre = std::nan("");
    bool catastrophique = false;          // promises past belief
    std::array<double, 4> resultats{};    // the year's growth, unemployment, inflation, trade / GDP
    std::array<QString, 4> objectifs{};   // the governing team's, as promised before the vote
    QString causes{};                     // the largest causes of the year's popularity, from "Pourquoi ?"
    std::array<Promesses, 2> promesses{}; // legislative: the governing team's, then the other's
};

struct JournalPartie {
    QVector<AnneeJouee> annees;       // in the order played
    QVector<ElectionTenue> elections; // in the order held
    FinPartie fin = FinPartie::EnCours;
    qsizetype anneesSauvees = 0; // how many of annees the last save held
    int sauvegardes = 0;         // saves made since the game started or was loaded
    // Where it starts: a new game (its seed, when the library gives it, and its teams), or a
    // game loaded without a journal, which cannot be played again.
    bool depuisLeDebut = false;
    std::optional<uint64_t> graine;
    // The teams' programmes in the order the teams' window wrote them (team 1 or 2), then
    // the teams as they were formed.
    QVector<std::pair<int, ProgrammeEquipe>> programmes;
    NouvellesEquipes equipes;
    std::vector<DecisionLevier> enCours; // the changes of the year not yet computed, at the save
};

// The journal as text (JSON), and read back; nothing when the text is no journal.
QByteArray TexteJournal(const JournalPartie& j);
std::optional<JournalPartie> LireTexteJournal(const QByteArray& texte);
