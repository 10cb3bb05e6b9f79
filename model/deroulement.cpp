// SPDX-License-Identifier: GPL-3.0-or-later
#include "deroulement.hpp"

#include <utility>

#include "causes.hpp"
#include "hasard.hpp"
#include "miroir.hpp"
#include "routines.hpp"
#include "scrutin.hpp"

const std::array<const char*, 6> PremiersTires = {"GROS-MATOU", "PITOUX",  "MOLVANDER",
                                                  "TURLU",      "FARIBOL", "Pr.MIXEL"};
const std::array<const char*, 6> PresidentsTires = {"PAPOTE",     "GUSTO",      "FILOUX",
                                                    "TROMBINOUX", "FROUFROUTA", "K.MOROX"};

namespace {

// One game per thread: the simulator's search plays several at once.
thread_local JournalPartie journal, precedent;

// The legislative election from its opening to its closing.
struct Scrutin {
    bool ouvert = false; // open for the vote
    Annonce annonce = PasDeLegislatives;
    std::optional<ResultatLegislatives> resultat; // voted, until closed
};
thread_local Scrutin scrutin;

void NouveauJournal() {
    precedent = std::exchange(journal, JournalPartie{});
    scrutin = Scrutin{};
}

// The opposite flag by meaning, not by bits: one read back as 1 must turn false too.
double Contraire(int k) {
    return MDrapeau(k) ? catalogue::Faux : catalogue::Vrai;
}

void EcrirePromesses(int premier, const Promesses& p) {
    for (size_t r = 0; r < LignesObjectifs.size(); ++r) {
        const int k = premier + LignesObjectifs[r].decalage;
        EcrireMiroirEtBibliotheque(k, BornerObjectif(LignesObjectifs[r], p.objectifs[r]));
    }
    EcrireMiroirEtBibliotheque(premier + DecalageMaintienDuFranc, p.maintien ? 1.0 : 0.0);
}

} // namespace

const JournalPartie& Journal() {
    return journal;
}
const JournalPartie& JournalPrecedent() {
    return precedent;
}

void TerminerPartie(FinPartie fin) {
    if (journal.fin == FinPartie::EnCours)
        journal.fin = fin;
}

void NoterSauvegarde() {
    journal.anneesSauvees = journal.annees.size();
    ++journal.sauvegardes;
}

int AnneesNonSauvees() {
    return int(journal.annees.size() - journal.anneesSauvees);
}

bool CommencerNouvellePartie() {
    NouveauJournal();
    OublierDecisions();
    const bool charge = ChargerDepart();
    journal.depuisLeDebut = charge;
    journal.graine = GraineDeDepart();
    return charge;
}

bool EnregistrerPartie(const QString& fichier) {
    journal.enCours = DecisionsDeLAnnee();
    EcrireJournal(TexteJournal(journal));
    return SauverPartie(fichier);
}

bool ReprendrePartie(const QString& fichier) {
    if (!ChargerPartie(fichier))
        return false;
    NouveauJournal();
    OublierDecisions();
    // A game saved without a journal goes on from where it stands, with no history.
    if (std::optional<JournalPartie> lu = LireTexteJournal(LireJournal())) {
        journal = std::move(*lu);
        journal.fin = FinPartie::EnCours;
        // Every year it holds is in the file just loaded.
        journal.anneesSauvees = journal.annees.size();
        journal.sauvegardes = 0;
        ReprendreDecisions(journal.enCours);
    } else if (const std::optional<uint64_t> graine = GraineDeDepart(); graine && *graine != 0) {
        // A starting state loaded by name: a new game all the same.
        journal.depuisLeDebut = true;
        journal.graine = graine;
    }
    return true;
}

int PremierObjectifEquipe(int equipe) {
    return equipe == 1 ? nom::Objectifs1 : nom::Objectifs2;
}
int PremierePreferenceEquipe(int equipe) {
    return equipe == 1 ? nom::Preferences1 : nom::Preferences2;
}

ProgrammeEquipe ProgrammeDeLEquipe(int equipe) {
    ProgrammeEquipe p;
    const int o = PremierObjectifEquipe(equipe);
    for (size_t r = 0; r < LignesObjectifs.size(); ++r)
        p.promesses.objectifs[r] = TexteSimple(NombreBibliotheque(o + LignesObjectifs[r].decalage));
    p.promesses.maintien = NombreBibliotheque(o + DecalageMaintienDuFranc) != 0;
    const int q = PremierePreferenceEquipe(equipe);
    for (size_t i = 0; i < p.preferences.size(); ++i)
        p.preferences[i] = NombreBibliotheque(q + int(i));
    return p;
}

namespace {
void Programme(int equipe, const ProgrammeEquipe& programme) {
    const int o = PremierObjectifEquipe(equipe);
    // Written to the library only: the mirror is read whole when the office opens.
    for (size_t r = 0; r < LignesObjectifs.size(); ++r)
        EcrireBibliotheque(o + LignesObjectifs[r].decalage,
                           BornerObjectif(LignesObjectifs[r], programme.promesses.objectifs[r]));
    EcrireBibliotheque(o + DecalageMaintienDuFranc, programme.promesses.maintien ? 1.0 : 0.0);
    const int q = PremierePreferenceEquipe(equipe);
    for (size_t i = 0; i < programme.preferences.size(); ++i)
        EcrireBibliotheque(q + int(i), programme.preferences[i]);
}
} // namespace

void EcrireProgramme(int equipe, const ProgrammeEquipe& programme) {
    journal.programmes.push_back({equipe, programme});
    Programme(equipe, programme);
}

bool FormerEquipes(const NouvellesEquipes& donnees) {
    journal.equipes = donnees;
    NouvellesEquipes& e = journal.equipes;
    const NomsEquipe& un = e.noms[0];
    const NomsEquipe& deux = e.noms[1];
    EcrireBibliotheque(nom::NomPresident1, un.president.isEmpty() ? PresidentParDefaut : un.president);
    EcrireBibliotheque(nom::NomPremier1, un.premier.isEmpty() ? PremierParDefaut : un.premier);
    EcrireBibliotheque(nom::NomPresident2, deux.president);
    EcrireBibliotheque(nom::NomPremier2, deux.premier);
    if (e.equipeAffichee == 1 || e.equipeAffichee == 2)
        Programme(e.equipeAffichee, e.programme);
    const bool seule = deux.president.isEmpty() || deux.premier.isEmpty();
    EcrireBibliotheque(nom::Equipe2Incomplete, double(seule ? catalogue::Vrai : catalogue::Faux));
    if (seule) {
        // Drawn once, kept in the journal: a game played again gets the same names.
        if (deux.premier.isEmpty()) {
            if (e.tires[0].isEmpty())
                e.tires[0] = QString::fromLatin1(PremiersTires[size_t(TirerEntier(6))]);
            EcrireBibliotheque(nom::NomPremier2, e.tires[0]);
        }
        if (deux.president.isEmpty()) {
            if (e.tires[1].isEmpty())
                e.tires[1] = QString::fromLatin1(PresidentsTires[size_t(TirerEntier(6))]);
            EcrireBibliotheque(nom::NomPresident2, e.tires[1]);
        }
        EcrireBibliotheque(nom::Equipe1Gouverne, double(catalogue::Vrai));
        EcrireBibliotheque(nom::Equipe1Preside, double(catalogue::Vrai));
    } else {
        double choix = ChoixDuCandidat();
        EcrireBibliotheque(nom::Equipe1Preside, choix);
        EcrireBibliotheque(nom::Equipe1Gouverne, choix);
    }
    return seule;
}

std::optional<QString> FinDeLaDemocratie() {
    if (MDrapeau(nom::VoteHommes) || MDrapeau(nom::VoteFemmes))
        return std::nullopt;
    QString a = MTexte(MDrapeau(nom::Equipe1Gouverne) ? nom::NomPremier1 : nom::NomPremier2);
    QString b = MTexte(MDrapeau(nom::Equipe1Preside) ? nom::NomPresident1 : nom::NomPresident2);
    return QStringLiteral("Après une sombre prériode de massacres et de répression, la Dictature prit fin \n"
                          " dans d'atroces convulsions. On retrouva les corps de ") +
           a + QStringLiteral(" et de ") + b +
           QStringLiteral(
               "\n horriblement mutilés dans les décombres du Bunker.\nNe recommencez plus jamais çà.");
}

AnneeValidee JouerAnnee(const std::function<void(bool)>& occupe, bool exporter) {
    const double avant = MNombre(nom::annee);
    PasserAnnee(occupe, exporter);
    AnneeValidee a;
    // At the library's last year the calendar stands still: a step that computed no new year
    // governs none, and the journal keeps each year once.
    const int annee = int(MNombre(nom::annee)) - 1;
    if (MNombre(nom::annee) != avant || journal.annees.isEmpty() || journal.annees.back().annee != annee)
        journal.annees.push_back(
            {annee, MNombre(nom::Performance), MNombre(nom::RecordPerf), DecisionsDeLAnnee()});
    OublierDecisions();
    journal.enCours.clear();
    a.finDeLaDemocratie = FinDeLaDemocratie();
    if (a.finDeLaDemocratie) {
        TerminerPartie(FinPartie::FinDeLaDemocratie);
        return a;
    }
    a.reactions = NombreReactions();
    a.presidentielle = NombreBibliotheque(nom::pres) == NombreBibliotheque(nom::annee);
    return a;
}

Annonce AnnonceLegislatives(bool apresPresidentielle) {
    const double annee = NombreBibliotheque(nom::annee);
    const bool partage =
        (NombreBibliotheque(nom::Equipe1Gouverne) != 0) != (NombreBibliotheque(nom::Equipe1Preside) != 0);
    if (apresPresidentielle && partage)
        return DissolutionParLePresident;
    if (NombreBibliotheque(nom::legis) != annee && partage && NombreBibliotheque(nom::Popularite) < 50)
        return DissolutionParLesSondages;
    return NombreBibliotheque(nom::legis) == annee ? LegislativesPrevues : PasDeLegislatives;
}

Presidentielle OuvrirPresidentielle() {
    Presidentielle p;
    p.equipe1Preside = MDrapeau(nom::Equipe1Preside);
    p.sortant = MTexte(p.equipe1Preside ? nom::NomPresident1 : nom::NomPresident2);
    p.autre = MTexte(p.equipe1Preside ? nom::NomPresident2 : nom::NomPresident1);
    p.voix0 = PartSortant(MNombre(nom::Popularite), MNombre(nom::Candidat1), MNombre(nom::Candidat2),
                          p.equipe1Preside);
    p.commentaire = CommentairePresidentielle(p.voix0, p.sortant, p.autre);
    p.perdue = p.voix0 < 50;
    return p;
}

void ConclurePresidentielle(const Presidentielle& p) {
    if (p.perdue)
        EcrireMiroirEtBibliotheque(nom::Equipe1Preside, Contraire(nom::Equipe1Preside));
    EcrireMiroirEtBibliotheque(nom::pres, MNombre(nom::annee) + 7);
    ElectionTenue tenue{int(MNombre(nom::annee)),
                        TypeElection::Presidentielle,
                        PasDeLegislatives,
                        double(p.voix0),
                        !p.perdue,
                        p.commentaire};
    tenue.popularite = MNombre(nom::Popularite);
    journal.elections.push_back(tenue);
}

namespace {
OuvertureLegislatives EtatLegislatives(Annonce annonce) {
    OuvertureLegislatives l;
    l.annonce = annonce;
    l.solo = MDrapeau(nom::Equipe2Incomplete);
    l.gouvernement1 = MDrapeau(nom::Equipe1Gouverne);
    for (int c = 0; c < 2; ++c) {
        const bool equipe1 = l.gouvernement1 == (c == 0);
        l.noms[size_t(c)] = MTexte(equipe1 ? nom::NomPremier1 : nom::NomPremier2);
        l.objectifs[size_t(c)] = PremierObjectifEquipe(equipe1 ? 1 : 2);
    }
    return l;
}
} // namespace

OuvertureLegislatives OuvrirLegislatives(Annonce annonce) {
    scrutin = Scrutin{true, annonce, std::nullopt};
    return EtatLegislatives(annonce);
}

bool LegislativesOuvertes() {
    return scrutin.ouvert;
}

Promesses PromessesEnCours(int premier) {
    Promesses p;
    for (size_t r = 0; r < LignesObjectifs.size(); ++r)
        p.objectifs[r] = TexteObjectif(premier + LignesObjectifs[r].decalage);
    p.maintien = MDrapeau(premier + DecalageMaintienDuFranc);
    return p;
}

std::optional<ResultatLegislatives> VoterLegislatives(const std::array<Promesses, 2>& promesses) {
    if (!scrutin.ouvert)
        return std::nullopt;
    scrutin.ouvert = false;
    const OuvertureLegislatives l = EtatLegislatives(scrutin.annonce);
    // What the summary gives as the reasons, read before a defeat resets popularity.
    const std::array<double, 4> resultatsDuVote = {MNombre(nom::cpib), MNombre(nom::tcho), MNombre(nom::inf),
                                                   MNombre(nom::tdex)};
    QString causesDuVote;
    if (auto a = LireAnneeExpliquee())
        causesDuVote = PhraseCauses(*a, int(catalogue::Indicateur::Popularite));
    for (int c = 0; c < (l.solo ? 1 : 2); ++c)
        EcrirePromesses(l.objectifs[size_t(c)], promesses[size_t(c)]);
    ResultatLegislatives r;
    r.catastrophique = EvaluerProposition(-1) > EcartCatastrophique;
    const double attrait = r.catastrophique ? AttraitCatastrophique : EvaluerProposition(0);
    const double attraitAutre = l.solo ? 0 : EvaluerProposition(1);
    const double popularite = MNombre(nom::Popularite);
    r.score = ScoreLegislatif(l.solo, popularite, attrait, attraitAutre);
    r.perdu = r.score < 50;
    r.noms = l.noms;
    r.resultat = {ArrondiPair(r.score), ArrondiPair(100 - r.score)};
    r.commentaire = CommentaireLegislatives(r.resultat[0], r.noms[0], r.noms[1]);

    EcrireMiroirEtBibliotheque(nom::legis, MNombre(nom::annee) + 5);
    if (r.perdu) {
        ReinitialiserPopularite();
        EcrireMiroirEtBibliotheque(nom::Equipe1Gouverne, Contraire(nom::Equipe1Gouverne));
        LireModele();
    }
    ElectionTenue tenue{int(MNombre(nom::annee)),
                        TypeElection::Legislatives,
                        scrutin.annonce,
                        r.score,
                        !r.perdu,
                        r.commentaire};
    tenue.popularite = popularite;
    tenue.attrait = attrait;
    if (!l.solo)
        tenue.attraitAutre = attraitAutre;
    tenue.catastrophique = r.catastrophique;
    tenue.resultats = resultatsDuVote;
    tenue.objectifs = promesses[0].objectifs;
    tenue.causes = causesDuVote;
    tenue.promesses = promesses;
    journal.elections.push_back(tenue);
    scrutin.resultat = r;
    return r;
}

std::optional<ResultatLegislatives> DernieresLegislatives() {
    return scrutin.resultat;
}

bool FermerLegislatives() {
    if (!scrutin.resultat)
        return false;
    const bool perdu = scrutin.resultat->perdu;
    scrutin.resultat.reset();
    if (!perdu)
        return false;
    EcrireMiroirEtBibliotheque(nom::RevueDisponible, 0.0);
    if (!MDrapeau(nom::Equipe2Incomplete))
        return false;
    TerminerPartie(FinPartie::DefaiteSolo);
    return true;
}

bool RejouerPartie(JournalPartie j) {
    if (!j.depuisLeDebut || !j.graine || !FixerGraine(*j.graine) || !CommencerNouvellePartie())
        return false;
    for (const auto& [equipe, programme] : j.programmes)
        EcrireProgramme(equipe, programme);
    FormerEquipes(j.equipes);
    LireModele();
    // The legislative elections' promises, in the order they were voted.
    auto votes = j.elections.cbegin();
    const Promettre promettre = [&](const OuvertureLegislatives& l) {
        while (votes != j.elections.cend() && votes->type != TypeElection::Legislatives)
            ++votes;
        if (votes == j.elections.cend())
            return std::array<Promesses, 2>{PromessesEnCours(l.objectifs[0]),
                                            PromessesEnCours(l.objectifs[1])};
        return (votes++)->promesses;
    };
    for (const AnneeJouee& a : j.annees) {
        if (journal.fin != FinPartie::EnCours)
            break;
        for (const DecisionLevier& d : a.decisions)
            ChangerLevier(d.variable, d.valeur);
        JouerElections(JouerAnnee({}, false), promettre);
    }
    for (const DecisionLevier& d : j.enCours)
        ChangerLevier(d.variable, d.valeur);
    // As the save left them: it sends the mirror's levers, two decimals, before saving.
    EcrireLeviers();
    return true;
}

void TenirDansLOrdre(bool presidentielle, const ElectionsDansLOrdre& e) {
    if (presidentielle && e.presidentielle)
        e.presidentielle();
    if (const Annonce annonce = AnnonceLegislatives(presidentielle);
        annonce != PasDeLegislatives && e.legislatives)
        e.legislatives(annonce);
}

ElectionsDeLAnnee JouerElections(const AnneeValidee& annee, const Promettre& promettre) {
    ElectionsDeLAnnee e;
    const qsizetype avant = journal.elections.size();
    if (annee.finDeLaDemocratie)
        return e;
    TenirDansLOrdre(annee.presidentielle,
                    {[] { ConclurePresidentielle(OuvrirPresidentielle()); },
                     [&](Annonce annonce) {
                         const OuvertureLegislatives l = OuvrirLegislatives(annonce);
                         const std::array<Promesses, 2> promesses =
                             promettre ? promettre(l)
                                       : std::array<Promesses, 2>{PromessesEnCours(l.objectifs[0]),
                                                                  PromessesEnCours(l.objectifs[1])};
                         VoterLegislatives(promesses);
                         e.finDePartie = FermerLegislatives();
                     }});
    e.tenues = journal.elections.mid(avant);
    return e;
}
