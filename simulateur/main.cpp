// SPDX-License-Identifier: GPL-3.0-or-later
// quorvale-sim: runs the simulation without windows, for balancing, tests and benchmarks.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "adversaire.hpp"
#include "bibliotheque.hpp"
#include "catalogue.hpp"
#include "causes.hpp"
#include "consignes.hpp"
#include "dossiers.hpp"
#include "fourchettes.hpp"
#include "hasard.hpp"
#include "indices.hpp"
#include "installation.hpp"
#include "miroir.hpp"
#include "noms_fichiers.hpp"
#include "partie.hpp"
#include "politiques.hpp"
#include "pourquoi.hpp"
#include "rejouer.hpp"
#include "reponses.hpp"
#include "routines.hpp"
#include "textes.hpp"
#include "tournoi.hpp"

namespace {

[[noreturn]] void Erreur(const QString& texte) {
    std::fprintf(stderr, "quorvale-sim : %s\n", texte.toUtf8().constData());
    std::exit(2);
}

// --- Options: one table gives the parser its options and the help its lines -----------------

struct Option {
    QStringList noms;
    QString valeur; // empty for a switch
    QString aide;
};
const std::vector<Option>& TableOptions() {
    static const std::vector<Option> t = {
        {{"n", "annees"}, "N", "nombre d'années simulées (20 par défaut)"},
        {{"d", "depart"},
         "FICHIER",
         QStringLiteral("état de départ ou partie sauvée (%1 par défaut)").arg(catalogue::FichierDepart)},
        {{"p", "politique"}, "NOM", "politique des conseillers chaque année : maintien, relance, rigueur"},
        {{"l", "leviers"},
         "FICHIER",
         "leviers fixés chaque année, après la politique : une ligne « k = v », « k += v » ou « k *= v » "
         "(k : un levier, par son index ou sa mnémonique), suivie au besoin de « @AAAA » (à partir de cette "
         "année) ou « @AAAA once "
         "» "
         "(cette année seulement)"},
        {{"x", "colonnes"},
         "K1,K2,…",
         "variables ajoutées en colonnes (index ou mnémoniques, séparés par des virgules ; « -x » peut se "
         "répéter)"},
        {{"g", "graine"}, "N", "graine du hasard (sinon tirée au sort)"},
        {{"c", "csv"}, "", "sortie CSV (séparateur « ; ») au lieu du tableau"},
        {{"b", "bibliotheque"}, "F", "bibliothèque de simulation (celle du jeu par défaut)"},
        {{"s", "sauver"}, "NOM", "sauve la partie à la fin (NOM.qvr dans le dossier courant)"},
        {{"rejouer"},
         "FICHIER",
         "rejoue depuis son début la partie sauvée FICHIER (.qvr), d'après le journal de ses décisions, "
         "puis compare ses chiffres à ceux de la partie sauvée"},
        {{"equipes"},
         "N",
         "équipes nommées d'une nouvelle partie : 1 seul joueur (l'autre équipe tirée au sort, la partie "
         "finit à sa défaite), 2 (par défaut) les deux"},
        {{"promesses"},
         "D",
         "à chaque élection, chaque équipe promet les résultats de l'année écoulée améliorés de D "
         "(croissance +D, chômage −D, inflation −D, solde extérieur +D/2) ; 0 par défaut"},
        {{"o", "export"}, "FICHIER", "écrit à la fin le fichier d'export de la partie sous ce nom"},
        {{"t", "textes"}, "", "imprime, au lieu du tableau, tous les textes de la revue de presse"},
        {{"pourquoi"}, "", "ce qui a fait bouger les six indicateurs, cause par cause, chaque année"},
        {{"previsions"},
         "",
         "la fourchette prévue de chaque indicateur (1er au 9e décile, médiane) à côté du résultat, chaque "
         "année, puis la part des résultats dans la fourchette et les écarts moyens"},
        {{"reponses"}, "", AideReponses()},
        {{"tournoi"},
         "",
         QStringLiteral(
             "tournoi des stratégies (intacts, budget indexé, bonne gestion, austérité, populisme, "
             "baisses d'impôts à crédit, dévaluation permanente, cycle électoral), en solo de 1989 à "
             "2002, graines 1 à %1 (ou -g N : graines 1 à N, N de 1 à %2)")
             .arg(GrainesTournoi)
             .arg(GrainesTournoiMax)},
        {{"adversaire"},
         "",
         QStringLiteral(
             "recherche adverse : des calendriers de leviers cherchés (au hasard, puis en les "
             "améliorant) pour chaque objectif (%1), joués en solo de 1989 à 2002 sur les graines 1 à "
             "%2, confirmés sur les graines %3 à %4 ; -g N : graine de la recherche")
             .arg(CodesObjectifs().join(", "))
             .arg(GrainesRecherche)
             .arg(PremiereGraineControle)
             .arg(DerniereGraineControle)},
        {{"evaluations"},
         "N",
         QStringLiteral("stratégies essayées par objectif de --adversaire (%1 par défaut)")
             .arg(EvaluationsParDefaut)},
        {{"objectifs"}, "A,B,…", "les objectifs de --adversaire (tous par défaut)"},
        {{"fils"}, "N", "fils de calcul de --adversaire (un par cœur par défaut)"},
        {{"sortie"}, "DOSSIER", "où --adversaire écrit les fichiers de leviers de ses meilleures stratégies"},
        {{"v", "version"}, "", "la version du simulateur"},
        {{"h", "aide", "help"}, "", "cette aide"},
    };
    return t;
}

QString TexteAide() {
    QString s = QStringLiteral("Usage : quorvale-sim [options]\n");
    for (const Option& o : TableOptions()) {
        QStringList noms;
        for (const QString& n : o.noms)
            noms << (n.size() == 1 ? "-" : "--") + n;
        QString gauche = noms.join(", ") + (o.valeur.isEmpty() ? QString() : " " + o.valeur);
        s += QStringLiteral("  %1  %2\n").arg(gauche, -26).arg(o.aide);
    }
    s += QStringLiteral(
             "Le record (%1) et les fichiers écrits (-o, -s) sont ceux du dossier courant, quel que "
             "soit « -d ». Les élections ont lieu comme dans le jeu ; sans « -o », aucun fichier "
             "d'export n'est écrit.\n")
             .arg(catalogue::FichierRecord);
    return s;
}

// --- Lever lines ----------------------------------------------------------------------------

std::vector<Consigne> LireConsignes(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        Erreur(QStringLiteral("impossible de lire %1").arg(chemin));
    std::vector<Consigne> consignes;
    int ligne = 0;
    QTextStream flux(&f);
    while (!flux.atEnd()) {
        QString l = flux.readLine().trimmed();
        ++ligne;
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        QString raison;
        auto c = LireConsigne(l, &raison);
        if (!c)
            Erreur(QStringLiteral("%1, ligne %2 : %3").arg(chemin).arg(ligne).arg(raison));
        consignes.push_back(*c);
    }
    return consignes;
}

// --- Output columns: one table for the header, the table and the CSV -----------------------

QString Texte(double x, int decimales) {
    return QString::number(x, 'f', decimales);
}
double SoldePublicPib() {
    double pib = MNombre(nom::pib);
    return pib != 0 ? 100 * MNombre(nom::dfpu) / pib : 0;
}

struct Colonne {
    QString csv, titre;
    int largeur, decimales;
    std::function<double()> valeur;
};
std::vector<Colonne> Colonnes(const std::vector<int>& extra) {
    auto v = [](int k) { return [k] { return MNombre(k); }; };
    std::vector<Colonne> c = {
        // The figures are those of the year just computed, which the history holds as last year.
        {"annee", "année", 5, 0, [] { return NombreBibliothequeA(nom::annee, 1); }},
        {"croissance", "croiss.", 7, 2, v(nom::cpib)},
        {"inflation", "infl.", 6, 2, v(nom::inf)},
        {"chomage", "chôm.", 6, 2, v(nom::tcho)},
        {"solde_ext_pib", "ext/PIB", 7, 2, v(nom::tdex)},
        {"solde_public", "solde pub.", 10, 1, v(nom::dfpu)},
        {"solde_public_pib", "%PIB", 6, 2, SoldePublicPib},
        {"popularite", "popul.", 6, 2, v(nom::Popularite)},
        {"note_croiss", "n.cr", 4, 0, v(nom::NotesAbsolues)},
        {"note_chom", "n.ch", 4, 0, v(nom::NotesAbsolues + 1)},
        {"note_infl", "n.in", 4, 0, v(nom::NotesAbsolues + 2)},
        {"note_ext", "n.ex", 4, 0, v(nom::NotesAbsolues + 3)},
    };
    for (int k : extra) {
        const auto& fiche = catalogue::Fiche(k);
        QString m =
            fiche.mnemonique.empty()
                ? QStringLiteral("v%1").arg(k)
                : QString::fromUtf8(fiche.mnemonique.data(), static_cast<qsizetype>(fiche.mnemonique.size()));
        c.push_back({m, m, std::max<int>(8, static_cast<int>(m.size())), 2, v(k)});
    }
    return c;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parseur;
    parseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& o : TableOptions())
        parseur.addOption(QCommandLineOption(o.noms, o.aide, o.valeur));
    if (!parseur.parse(app.arguments())) {
        if (!parseur.unknownOptionNames().isEmpty())
            Erreur(QStringLiteral("option inconnue %1\n%2")
                       .arg(parseur.unknownOptionNames().join(", "), TexteAide()));
        Erreur(QStringLiteral("valeur manquante (%1)").arg(parseur.errorText()));
    }
    if (parseur.isSet("aide")) {
        std::fputs(TexteAide().toUtf8().constData(), stdout);
        return 0;
    }
    if (parseur.isSet("version")) {
        std::printf("quorvale-sim %s\n", installation::Version);
        return 0;
    }
    if (!parseur.positionalArguments().isEmpty())
        Erreur(QStringLiteral("argument inattendu %1").arg(parseur.positionalArguments().join(' ')));

    bool ok = true;
    int annees = parseur.isSet("annees") ? parseur.value("annees").toInt(&ok) : 20;
    if (!ok || annees < 0 || annees > 10000)
        Erreur(QStringLiteral("nombre d'années hors de 0..10000"));
    std::optional<unsigned long long> graine;
    if (parseur.isSet("graine")) {
        graine = parseur.value("graine").toULongLong(&ok);
        if (!ok)
            Erreur(QStringLiteral("valeur incorrecte pour --graine"));
    }
    std::optional<Politique> politique;
    if (parseur.isSet("politique")) {
        QString p = parseur.value("politique");
        if (p == "maintien")
            politique = Politique::Maintien;
        else if (p == "relance")
            politique = Politique::Relance;
        else if (p == "rigueur")
            politique = Politique::Rigueur;
        else
            Erreur(QStringLiteral("politique inconnue « %1 » (maintien, relance ou rigueur)").arg(p));
    }
    std::vector<Consigne> consignes;
    if (parseur.isSet("leviers"))
        consignes = LireConsignes(parseur.value("leviers"));
    std::vector<int> extra;
    for (const QString& x : parseur.values("colonnes").join(',').split(',', Qt::SkipEmptyParts)) {
        auto k = Variable(x.trimmed());
        if (!k || catalogue::EstTexte(*k))
            Erreur(QStringLiteral("variable inconnue ou texte dans --colonnes : « %1 »").arg(x));
        extra.push_back(*k);
    }
    const bool csv = parseur.isSet("csv"), textes = parseur.isSet("textes"),
               pourquoi = parseur.isSet("pourquoi"), previsions = parseur.isSet("previsions");
    const int equipes = parseur.isSet("equipes") ? parseur.value("equipes").toInt(&ok) : 2;
    if (!ok || (equipes != 1 && equipes != 2))
        Erreur(QStringLiteral("--equipes : 1 ou 2"));
    const double amelioration = parseur.isSet("promesses") ? parseur.value("promesses").toDouble(&ok) : 0;
    if (!ok || !std::isfinite(amelioration))
        Erreur(QStringLiteral("valeur incorrecte pour --promesses"));

    QString chemin =
        parseur.isSet("bibliotheque") ? parseur.value("bibliotheque") : CheminBibliothequeParDefaut();
    QString erreur;
    if (!ChargerBibliotheque(chemin, &erreur))
        Erreur(erreur);
    if (graine && !FixerGraine(*graine))
        Erreur(QStringLiteral("la bibliothèque « %1 » ne sait pas fixer la graine").arg(chemin));
    // The names drawn for a solo game's other team replay with the seed too.
    if (graine)
        GrainerHasard(*graine);
    // A saved game elsewhere is read from its folder; the run stays in the one it started in.
    QString departTexte =
        parseur.isSet("depart") ? parseur.value("depart") : QString(catalogue::FichierDepart);
    QFileInfo depart(departTexte);
    if (departTexte.contains('/') && !depart.absoluteDir().exists())
        Erreur(QStringLiteral("dossier introuvable : %1").arg(depart.absolutePath()));
    if (parseur.isSet("export") && parseur.value("export").isEmpty())
        Erreur(QStringLiteral("--export : nom de fichier vide"));
    QTextStream sortie(stdout);
    if (parseur.isSet("rejouer")) {
        const int r = Rejouer(sortie, parseur.value("rejouer"), erreur);
        if (r < 0)
            Erreur(erreur);
        return r;
    }
    if (parseur.isSet("tournoi")) {
        unsigned long long graines = graine.value_or(GrainesTournoi);
        if (graines < 1 || graines > GrainesTournoiMax)
            Erreur(QStringLiteral("--tournoi joue de 1 à %1 graines (-g N)").arg(GrainesTournoiMax));
        ImprimerTournoi(sortie, Tournoi(static_cast<int>(graines)), csv);
        return 0;
    }
    if (parseur.isSet("adversaire")) {
        OptionsAdversaire o;
        o.graine = graine.value_or(1);
        if (parseur.isSet("evaluations"))
            o.evaluations = parseur.value("evaluations").toInt(&ok);
        if (!ok || o.evaluations < 1)
            Erreur(QStringLiteral("--evaluations : un nombre entier, au moins 1"));
        if (parseur.isSet("fils"))
            o.fils = parseur.value("fils").toInt(&ok);
        if (!ok || o.fils < 0 || o.fils > 1024)
            Erreur(QStringLiteral("--fils : de 1 à 1024"));
        o.dossier = parseur.value("sortie");
        o.objectifs = parseur.value("objectifs").split(',', Qt::SkipEmptyParts);
        if (!Adversaire(sortie, o, erreur))
            Erreur(erreur);
        return 0;
    }
    if (parseur.isSet("reponses")) {
        if (!ImprimerReponses(sortie, departTexte, graine.value_or(1), csv, erreur))
            Erreur(erreur);
        return 0;
    }
    if (!DepuisSonDossier(departTexte, ReprendrePartie))
        Erreur(QStringLiteral("impossible de charger « %1 »").arg(departTexte));
    // A starting state begins a new game, whose teams are named as the teams' window names them;
    // a saved game goes on with its own.
    if (depart.suffix() == QLatin1String("dta"))
        NommerEquipes(equipes);
    else
        LireModele();
    const Promettre promettre = PromessesAmeliorees(amelioration);

    // --textes prints the press catalogue of the state reached instead of the years' table.
    QString tableau;
    if (textes)
        sortie.setString(&tableau);
    const auto colonnes = Colonnes(extra);
    if (pourquoi && !PourquoiFourni())
        Erreur(QStringLiteral("la bibliothèque « %1 » ne fournit pas « Pourquoi ? »").arg(chemin));
    if (previsions && !PrevisionsFournies())
        Erreur(QStringLiteral("la bibliothèque « %1 » ne fournit pas de prévisions").arg(chemin));
    if (pourquoi) {
        EnTetePourquoi(sortie, csv);
    } else if (previsions) {
        EnTetePrevisions(sortie, csv);
    } else {
        for (const Colonne& c : colonnes)
            sortie << (csv ? c.csv + ';' : QStringLiteral("%1 ").arg(c.titre, c.largeur));
        sortie << (csv ? QStringLiteral("reactions;") + ColonnesElections().join(';') + '\n'
                       : QStringLiteral(" réactions\n"));
    }
    LireModele();
    BilanPrevisions bilan;
    bool auBout = false;
    for (int an = 0; an < annees && Journal().fin == FinPartie::EnCours; ++an) {
        const int anneeGouvernee = static_cast<int>(MNombre(nom::annee));
        // The model computes no year beyond the last: another would repeat its label.
        if (anneeGouvernee <= NombreBibliothequeA(nom::annee, 1) &&
            NombreBibliothequeA(nom::annee, 1) >= catalogue::AnneeMax) {
            auBout = true;
            break;
        }
        if (politique)
            AppliquerPolitique(*politique);
        for (const Consigne& c : consignes)
            if (c.Active(anneeGouvernee))
                c.Appliquer();
        // Forecast with the levers the year is about to be computed with.
        std::optional<AnneePrevue> prevue = previsions ? LireAnneePrevue() : std::nullopt;
        const AnneeValidee annee = JouerAnnee({}, false);
        // Before the year's elections: a vote resets popularity, which no forecast of the year sees.
        if (prevue)
            LignesPrevisions(sortie, csv, *prevue, bilan);
        const ElectionsDeLAnnee elections = JouerElections(annee, promettre);
        if (pourquoi) {
            LignesPourquoi(sortie, csv);
            continue;
        }
        if (prevue)
            continue;
        QStringList reactions;
        for (int numero : Reactions())
            reactions << QString::number(numero);
        for (const Colonne& c : colonnes) {
            QString t = Texte(c.valeur(), c.decimales);
            sortie << (csv ? t + ';' : QStringLiteral("%1 ").arg(t, c.largeur));
        }
        if (csv) {
            sortie << reactions.join(' ') << ';' << ValeursElections(elections.tenues).join(';') << '\n';
        } else {
            sortie << ' ' << reactions.join(' ') << '\n';
            for (const ElectionTenue& e : elections.tenues)
                sortie << LigneElection(e) << '\n';
        }
    }
    if (previsions)
        ImprimerBilan(sortie, csv, bilan);
    sortie.flush();
    // The CSV stays a table: the end of the game goes beside it.
    if (const QString fin = TexteFin(Journal().fin); !fin.isEmpty())
        std::fprintf(csv || pourquoi ? stderr : stdout, "%s\n", fin.toUtf8().constData());
    if (auBout)
        std::fprintf(csv || pourquoi ? stderr : stdout,
                     "%d est la dernière année que le modèle calcule : la partie s'arrête là.\n",
                     catalogue::AnneeMax);
    if (textes) {
        QTextStream texte(stdout);
        ImprimerTextes(texte);
    }
    if (parseur.isSet("export") && !EcrireExportSous(parseur.value("export"), erreur))
        Erreur(erreur);
    if (parseur.isSet("sauver")) {
        if (!EnregistrerPartie(parseur.value("sauver") + QStringLiteral(".qvr")))
            Erreur(QStringLiteral("échec de la sauvegarde de « %1.qvr »").arg(parseur.value("sauver")));
    }
    return 0;
}
