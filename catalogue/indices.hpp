// SPDX-License-Identifier: GPL-3.0-or-later
// The model variables by name: the windows' mnemonics where they have one, a plain name elsewhere.
// One home for every index the library and the program spell out; catalogue.cpp checks each
// mnemonic against the table.
#pragma once

#include <cstdint>

namespace catalogue::nom {

// Variables whose mnemonic the windows carry: X(name, index).
// clang-format off
#define QUORVALE_MNEMONIQUES(X)                                                                          \
    X(agvo, 0) X(bour, 1) X(chom, 2) X(cons, 3) X(conv, 4) X(coso, 5) X(cpib, 6) X(cspa, 7) X(cssa, 8)     \
    X(dena, 9) X(dfpu, 10) X(dft, 11) X(dht, 12) X(dpin, 13) X(dpro, 14) X(dpso, 15) X(dpto, 16)          \
    X(dsn, 17) X(etc, 18) X(expo, 19) X(fbcf, 20) X(fbcv, 21) X(idp, 22) X(impo, 24) X(inf, 25)           \
    X(ipro, 26) X(isal, 27) X(mpf, 31) X(msal, 32) X(nsv, 33) X(oft, 34) X(pac, 35) X(paoc, 36)           \
    X(pasm, 37) X(pib, 38) X(pibv, 39) X(prso, 40) X(psyk, 41) X(reta, 42) X(rpto, 43) X(scol, 44)        \
    X(smic, 45) X(socq, 46) X(solx, 47) X(tapa, 48) X(tcc, 51) X(tcho, 52) X(tcre, 53) X(tdev, 54)        \
    X(tdex, 55) X(tfmo, 56) X(tint, 57) X(tinv, 58) X(tirf, 59) X(tirm, 60) X(ttmo, 61) X(coel, 112)      \
    X(etra, 114) X(etrac, 115) X(fran, 116) X(inac, 118) X(mecs, 123) X(poto, 124) X(sout, 125)
// clang-format on

#define QUORVALE_DEFINIR(m, k) inline constexpr int16_t m = k;
QUORVALE_MNEMONIQUES(QUORVALE_DEFINIR)
#undef QUORVALE_DEFINIR

// Economic levers without a mnemonic.
inline constexpr int16_t immigration = 23;     // 1 free, 2 stopped, 3 returns
inline constexpr int16_t allocChomage = 28;    // unemployment benefit, SMIC per month
inline constexpr int16_t niveauRetraites = 29; // pension, SMIC per month
inline constexpr int16_t prestMenage = 30;     // benefits per household, francs per month
inline constexpr int16_t couvChomeurs = 49;    // % of the unemployed paid
inline constexpr int16_t couvRetraites = 50;   // % of pensioners paid
inline constexpr int16_t allocFamiliales = 62; // family benefits, Mds F

// Dates, opinion, elections, teams (the mnemonics année, légis and prés, without accents).
inline constexpr int16_t annee = 65;
inline constexpr int16_t RevueDisponible = 66;
inline constexpr int16_t legis = 67;
inline constexpr int16_t pres = 68;
inline constexpr int16_t Approbation = 69;   // 69..80, one per group
inline constexpr int16_t NotesAbsolues = 82; // 82..85: growth, unemployment, inflation, external balance
inline constexpr int16_t ApprobationAbsolue = 86;
inline constexpr int16_t NotesPromesses = 87; // 87..90
inline constexpr int16_t ApprobationPromesses = 91;
inline constexpr int16_t OpinionPolitique = 92;
inline constexpr int16_t OpinionEconomie = 93;
inline constexpr int16_t Popularite = 96;
inline constexpr int16_t Equipe1Gouverne = 109;
inline constexpr int16_t Equipe1Preside = 110;
inline constexpr int16_t Equipe2Incomplete = 111;
inline constexpr int16_t Electeurs = coel, Etrangers = etra, EtrangersActifs = etrac, Francais = fran,
                         Inactifs = inac, Hommes = mecs, Population = poto, Femmes = sout;
inline constexpr int16_t NomPremier1 = 127, NomPremier2 = 128, NomPresident1 = 129, NomPresident2 = 130;
inline constexpr int16_t ServiceFemmes = 131, VoteFemmes = 132, VoteHommes = 133, VoteEtrangers = 134;
inline constexpr int16_t Objectifs1 = 135, Objectifs2 = 140; // growth, unemployment, inflation, trade, franc
inline constexpr int16_t Preferences1 = 145, Preferences2 = 157;
inline constexpr int16_t RecordPerf = 169, RecordAnnee = 170, RecordNom = 171;
inline constexpr int16_t RecordCroissance = 172, RecordInflation = 173, RecordChomage = 174,
                         RecordCommerce = 175;
inline constexpr int16_t Choix = 176; // 176..192, the policy choices
inline constexpr int16_t ChoixDefense = 176, ChoixDiplomatie = 177, ChoixTiersMonde = 178, ChoixJustice = 179,
                         ChoixDecentralisation = 180, ChoixAudiovisuel = 181; // interior
inline constexpr int16_t ChoixChange = 182, ChoixBanque = 183, ChoixFiscalite = 184, ChoixPrix = 185,
                         ChoixRural = 186; // economy
inline constexpr int16_t ChoixEgalite = 187, ChoixNaissances = 188, ChoixSecurite = 189, ChoixDrogue = 190,
                         ChoixTravail = 191, ChoixCulture = 192; // social
inline constexpr int16_t Candidat1 = 193, Candidat2 = 194;

// The library's inner state, read into the mirror only.
inline constexpr int16_t Dette = 63;               // public debt, Mds F
inline constexpr int16_t PibPotentiel = 64;        // Mds F 1985
inline constexpr int16_t InflationAnticipee = 81;  // %
inline constexpr int16_t DemandeMondiale = 94;     // volume index, 1985 = 100
inline constexpr int16_t PrixMondiaux = 95;        // dollar price index, 1985 = 100
inline constexpr int16_t ChomageEquilibre = 97;    // %
inline constexpr int16_t SalaireMoyen = 98;        // gross francs per month per job
inline constexpr int16_t RevenuDisponible = 99;    // Mds F
inline constexpr int16_t ConsoMenages = 100;       // Mds F
inline constexpr int16_t Deflateur = 101;          // GDP deflator, 1985 = 100
inline constexpr int16_t Competitivite = 102;      // price competitiveness, 1989 = 100
inline constexpr int16_t Productivite = 103;       // trend output per job, thousands of F 1985
inline constexpr int16_t Reserves = 104;           // foreign reserves, Mds F
inline constexpr int16_t Confiance = 105;          // business confidence, 0..100
inline constexpr int16_t PositionExterieure = 106; // net foreign assets, Mds F
inline constexpr int16_t EcartProduction = 107;    // output gap, %
inline constexpr int16_t PopTravail = 108;         // aged between school-leaving and retirement, millions
inline constexpr int16_t Retraites = 113;          // above the retirement age, millions
inline constexpr int16_t Scolarises = 117;         // aged 6 to the school-leaving age, millions
inline constexpr int16_t Performance = 119;        // the year's score, %
inline constexpr int16_t AnneesPouvoir = 120;      // years the governing team has been in office
inline constexpr int16_t Menages = 121;            // households, millions
inline constexpr int16_t Natalite = 122;           // births per thousand
inline constexpr int16_t Appeles = 126;            // conscripts, millions

} // namespace catalogue::nom

// The one short spelling of the names, for every file that uses them.
namespace nom = catalogue::nom;
