// quorvale-sim: runs the simulation without windows, for balancing, tests and benchmarks.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <optional>

#include "bibliotheque.hpp"
#include "politiques.hpp"
#include "pourquoi.hpp"
#include "routines.hpp"
#include "textes.hpp"

namespace {

const char* Aide =
    "Usage : quorvale-sim [options]\n"
    "  -n, --annees N          nombre d'années simulées (20 par défaut)\n"
    "  -d, --depart FICHIER    état de départ ou partie sauvée (standard.dta par défaut)\n"
    "  -l, --leviers FICHIER   leviers appliqués chaque année, une ligne « index = valeur »\n"
    "  -p, --politique NOM     politique des conseillers chaque année : maintien, relance, rigueur\n"
    "  -g, --graine N          graine du hasard (sinon tirée au sort)\n"
    "  -c, --csv               sortie CSV (séparateur « ; ») au lieu du tableau\n"
    "  -b, --bibliotheque F    bibliothèque de simulation (libquorvale.so à côté du programme par défaut)\n"
    "  -s, --sauver NOM        sauve la partie à la fin (NOM.qvr dans le dossier courant)\n"
    "  -t, --textes            imprime, au lieu du tableau, tous les textes de la revue de presse\n"
    "      --pourquoi          ce qui a fait bouger les six indicateurs, cause par cause, chaque année\n"
    "Les fichiers de la partie (records.dat, quorvale.out) sont ceux du dossier courant.\n";

struct Options {
    int annees = 20;
    QString depart = QStringLiteral("standard.dta");
    QString leviers, politique, bibliotheque, sauver;
    std::optional<unsigned long long> graine;
    bool csv = false;
    bool textes = false;
    bool pourquoi = false;
};

void Erreur(const QString& texte) {
    std::fprintf(stderr, "quorvale-sim : %s\n", texte.toUtf8().constData());
    std::exit(2);
}

Options LireOptions(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto valeur = [&]() -> QString {
            if (i + 1 >= args.size())
                Erreur(QStringLiteral("valeur manquante après %1").arg(a));
            return args[++i];
        };
        bool ok = true;
        if (a == "-n" || a == "--annees")
            o.annees = valeur().toInt(&ok);
        else if (a == "-d" || a == "--depart")
            o.depart = valeur();
        else if (a == "-l" || a == "--leviers")
            o.leviers = valeur();
        else if (a == "-p" || a == "--politique")
            o.politique = valeur();
        else if (a == "-g" || a == "--graine")
            o.graine = valeur().toULongLong(&ok);
        else if (a == "-c" || a == "--csv")
            o.csv = true;
        else if (a == "--pourquoi")
            o.pourquoi = true;
        else if (a == "-b" || a == "--bibliotheque")
            o.bibliotheque = valeur();
        else if (a == "-s" || a == "--sauver")
            o.sauver = valeur();
        else if (a == "-t" || a == "--textes")
            o.textes = true;
        else if (a == "-h" || a == "--aide" || a == "--help") {
            std::fputs(Aide, stdout);
            std::exit(0);
        } else
            Erreur(QStringLiteral("option inconnue %1\n%2").arg(a, QString::fromUtf8(Aide)));
        if (!ok)
            Erreur(QStringLiteral("valeur incorrecte pour %1").arg(a));
    }
    if (o.annees < 0 || o.annees > 10000)
        Erreur(QStringLiteral("nombre d'années hors de 0..10000"));
    if (!o.politique.isEmpty() && !o.leviers.isEmpty())
        Erreur(QStringLiteral("--leviers et --politique s'excluent"));
    return o;
}

std::map<int, QString> LireLeviers(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        Erreur(QStringLiteral("impossible de lire %1").arg(chemin));
    std::map<int, QString> leviers;
    int ligne = 0;
    QTextStream flux(&f);
    while (!flux.atEnd()) {
        QString l = flux.readLine().trimmed();
        ++ligne;
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        auto morceaux = l.split('=');
        bool ok = morceaux.size() == 2;
        int k = ok ? morceaux[0].trimmed().toInt(&ok) : -1;
        if (!ok || k < 0 || k >= catalogue::NbVariables || catalogue::EstTexte(k))
            Erreur(QStringLiteral("%1, ligne %2 : « index = valeur » attendu").arg(chemin).arg(ligne));
        leviers[k] = VirguleEnPoint(morceaux[1].trimmed());
    }
    return leviers;
}

double Nombre(int k) { return MNombre(k); }

QString Texte(double x, int decimales = 2) { return QString::number(x, 'f', decimales); }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o = LireOptions(app.arguments());

    std::optional<Politique> politique;
    if (o.politique == "maintien")
        politique = Politique::Maintien;
    else if (o.politique == "relance")
        politique = Politique::Relance;
    else if (o.politique == "rigueur")
        politique = Politique::Rigueur;
    else if (!o.politique.isEmpty())
        Erreur(QStringLiteral("politique inconnue « %1 » (maintien, relance ou rigueur)").arg(o.politique));
    std::map<int, QString> leviers;
    if (!o.leviers.isEmpty())
        leviers = LireLeviers(o.leviers);

    QString chemin = o.bibliotheque.isEmpty() ? CheminBibliothequeParDefaut() : o.bibliotheque;
    QString erreur;
    if (!ChargerBibliotheque(chemin, &erreur))
        Erreur(erreur);
    if (o.graine && !FixerGraine(*o.graine))
        Erreur(QStringLiteral("la bibliothèque « %1 » ne sait pas fixer la graine").arg(chemin));
    // A saved game elsewhere: the library only reads plain names of the current directory.
    QFileInfo depart(o.depart);
    if (o.depart.contains('/')) {
        if (!QDir::setCurrent(depart.absolutePath()))
            Erreur(QStringLiteral("dossier introuvable : %1").arg(depart.absolutePath()));
    }
    if (!ChargerPartie(depart.fileName()))
        Erreur(QStringLiteral("impossible de charger « %1 »").arg(o.depart));

    QTextStream sortie(stdout);
    // --textes prints the press catalogue of the state reached instead of the years' table.
    QString tableau;
    if (o.textes)
        sortie.setString(&tableau);
    const char* colonnes[] = {"annee", "croissance", "inflation", "chomage", "solde_ext_pib", "solde_public",
                              "solde_public_pib", "popularite", "note_croiss", "note_chom", "note_infl",
                              "note_ext", "reactions"};
    if (o.pourquoi && !Lib().PourquoiQuorvale)
        Erreur(QStringLiteral("la bibliothèque « %1 » ne fournit pas « Pourquoi ? »").arg(chemin));
    if (o.pourquoi) {
        EnTetePourquoi(sortie, o.csv);
    } else if (o.csv) {
        for (int i = 0; i < 13; ++i)
            sortie << colonnes[i] << (i < 12 ? ";" : "\n");
    } else {
        sortie << QStringLiteral("année  croiss.  infl.  chôm.  ext/PIB  solde pub. (Mds, %PIB)  popul.  notes (cr ch in ex)  réactions\n");
    }
    LireModele();
    for (int an = 0; an < o.annees; ++an) {
        if (politique)
            AppliquerPolitique(*politique);
        for (const auto& [k, v] : leviers)
            M(k) = v;
        PasserAnnee();
        if (o.pourquoi) {
            LignesPourquoi(sortie, o.csv);
            continue;
        }
        QStringList reactions;
        for (int numero : Reactions())
            reactions << QString::number(numero);
        // The figures are those of the year just computed, which the history holds as last year.
        const double annee = ValeurModeleA(65, 1);
        double pib = Nombre(38);
        double solde = Nombre(10), soldePib = pib != 0 ? 100 * solde / pib : 0;
        if (o.csv) {
            sortie << Texte(annee, 0) << ';' << Texte(Nombre(6)) << ';' << Texte(Nombre(25)) << ';'
                   << Texte(Nombre(52)) << ';' << Texte(Nombre(55)) << ';' << Texte(solde, 1) << ';'
                   << Texte(soldePib) << ';' << Texte(Nombre(96)) << ';' << Texte(Nombre(82), 0) << ';'
                   << Texte(Nombre(83), 0) << ';' << Texte(Nombre(84), 0) << ';' << Texte(Nombre(85), 0) << ';'
                   << reactions.join(' ') << '\n';
        } else {
            sortie << QStringLiteral("%1  %2  %3  %4  %5  %6 %7  %8  %9 %10 %11 %12  %13\n")
                          .arg(Texte(annee, 0))
                          .arg(Texte(Nombre(6)), 7)
                          .arg(Texte(Nombre(25)), 5)
                          .arg(Texte(Nombre(52)), 5)
                          .arg(Texte(Nombre(55)), 7)
                          .arg(Texte(solde, 1), 14)
                          .arg(Texte(soldePib), 7)
                          .arg(Texte(Nombre(96), 1), 6)
                          .arg(Texte(Nombre(82), 0), 5)
                          .arg(Texte(Nombre(83), 0), 3)
                          .arg(Texte(Nombre(84), 0), 3)
                          .arg(Texte(Nombre(85), 0), 3)
                          .arg(reactions.join(' '));
        }
    }
    sortie.flush();
    if (o.textes) {
        QTextStream textes(stdout);
        ImprimerTextes(textes);
    }
    if (!o.sauver.isEmpty()) {
        EcrireLeviers();
        if (!SauverPartie(o.sauver + QStringLiteral(".qvr")))
            Erreur(QStringLiteral("échec de la sauvegarde de « %1.qvr »").arg(o.sauver));
    }
    return 0;
}
