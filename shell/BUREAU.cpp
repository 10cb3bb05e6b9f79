#include "BUREAU.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "CALCULAT.hpp"
#include "aide.hpp"
#include "annee.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "images.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "politiques.hpp"
#include "routines.hpp"
#include "twips.hpp"

const std::array<const char*, 23> EcransDuBureau = {
    "MinEco1",   "MinSoc1",   "MinInt1",  "MinEco2",  "MinSoc2",   "MinInt2",  "DirCab2",  "DirPrev2",
    "GvtBdf2",   "Info_cpte", "Info_dive", "Info_eco", "Info_emp", "Info_fin", "Info_inte", "Info_pol",
    "Info_reve", "Graphique", "Magique",  "HighScore", "Sondages", "historique", "Pourquoi"};

void FermerEcrans() {
    for (const char* nom : EcransDuBureau)
        DechargerEcran(QString::fromLatin1(nom));
}

QStringList PagesDuMembre(int k) {
    switch (k) {
    case 1:
        return {QStringLiteral("MinEco1"), QStringLiteral("MinEco2")};
    case 2:
        return {QStringLiteral("MinSoc1"), QStringLiteral("MinSoc2")};
    case 3:
        return {QStringLiteral("MinInt1"), QStringLiteral("MinInt2")};
    case 4:
        return {QStringLiteral("DirCab2")};
    case 5:
        return {QStringLiteral("DirPrev2")};
    case 6:
        return {QStringLiteral("GvtBdf2")};
    }
    return {};
}

QString LegendeBureau(int k) {
    static const char* const legendes[] = {
        "Quorvale - Ostral",
        "Quorvale - Ministre de l'Economie",
        "Quorvale - Ministre des Affaires Sociales",
        "Quorvale - Ministre de l'Intérieur",
        "Quorvale - Directeur de Cabinet",
        "Quorvale - Directeur de la Prévision",
        "Quorvale - Gouverneur de la Banque de France"};
    return QString::fromUtf8(legendes[k >= 0 && k <= 6 ? k : 0]);
}

int DecalagePortraits() { return MNombre(109) == 1 ? 0 : 6; }

namespace {

const QSize TaillePhoto{640, 480};

// The office picture, drawn at its own size; the window may show less of it.
class Photo : public QWidget {
public:
    explicit Photo(QWidget* parent) : QWidget(parent), image(PixmapJeu(QStringLiteral("bureau"), TaillePhoto)) {
        setObjectName(QStringLiteral("AuTravail"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawPixmap(0, 0, image);
    }

private:
    QPixmap image;
};

// An invisible click area on the picture.
class Zone : public QWidget {
public:
    Zone(QWidget* parent, const QString& nom, QRect place, std::function<void()> action)
        : QWidget(parent), action(std::move(action)) {
        setObjectName(nom);
        setGeometry(place);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && action)
            action();
    }

private:
    std::function<void()> action;
};

struct EntreeMenu {
    const char* nom;
    const char* texte;  // "-" for a separator
    std::function<void(Bureau&)> action;
};

struct MenuBureau {
    const char* nom;
    const char* texte;
    std::vector<EntreeMenu> entrees;
};

void ConseilDuConseiller(const QString& titre, const QString& phrase, Politique politique) {
    FermerEcrans();
    if (Question(titre, phrase + QStringLiteral("\n\nVoulez-vous que je la communique aux ministres concernés ?")))
        AppliquerPolitique(politique);
}

void Informations(const char* nom) { MontrerEcran(QString::fromLatin1(nom)); }

const std::vector<MenuBureau>& MenusDuBureau() {
    static const std::vector<MenuBureau> menus = {
        {"jeu",
         "&Jeu",
         {{"NouvellePartie", "&Nouvelle partie ...", [](Bureau& b) { b.NouvellePartie(); }},
          {"sauverlapartie", "&Sauver la partie ...",
           [](Bureau&) {
               FermerEcrans();
               EcrireLeviers();
               MontrerEcranModal(QStringLiteral("Sauvegarde"));
           }},
          {"records", "&Records ...",
           [](Bureau&) {
               FermerEcrans();
               MontrerEcranModal(QStringLiteral("HighScore"));
           }},
          {"calculatrice", "&Calculatrice", [](Bureau&) { OuvrirCalculatrice(); }},
          {"sep5", "-", {}},
          {"onyva", "&Valider l'année", [](Bureau& b) { b.ValiderAnnee(); }},
          {"sep2", "-", {}},
          {"Quitter", "&Quitter", [](Bureau& b) { b.Quitter(); }}}},
        {"Convocation",
         "&Convocation",
         {{"mineco", "Ministre de l'&Economie", [](Bureau& b) { b.Convoquer(1); }},
          {"minsoc", "Ministre des &Affaires Sociales", [](Bureau& b) { b.Convoquer(2); }},
          {"minint", "Ministre de l'&Intérieur", [](Bureau& b) { b.Convoquer(3); }},
          {"dircab", "Directeur de &Cabinet", [](Bureau& b) { b.Convoquer(4); }},
          {"dirpre", "Directeur de la &Prévision", [](Bureau& b) { b.Convoquer(5); }},
          {"gvtbdf", "&Gouverneur de la Banque de France", [](Bureau& b) { b.Convoquer(6); }},
          {"sep1", "-", {}},
          {"actions1", "Dossier des &actions chiffrées", [](Bureau& b) { b.PremierDossier(); }},
          {"actions2", "Dossier des &mesures spéciales", [](Bureau& b) { b.SecondDossier(); }}}},
        {"Informations",
         "&Informations",
         {{"carré", "&Carré Magique", [](Bureau&) { Informations("Magique"); }},
          {"macroéconomiques", "&Macro-économiques", [](Bureau&) { Informations("Info_eco"); }},
          {"financières", "&Financières", [](Bureau&) { Informations("Info_fin"); }},
          {"politiques", "&Politiques", [](Bureau&) { Informations("Info_pol"); }},
          {"emploi", "&Emploi", [](Bureau&) { Informations("Info_emp"); }},
          {"internationales", "&Internationales", [](Bureau&) { Informations("Info_inte"); }},
          {"comptespublics", "C&omptes Publics", [](Bureau&) { Informations("Info_cpte"); }},
          {"revenus", "&Revenus", [](Bureau&) { Informations("Info_reve"); }},
          {"divers", "&Divers", [](Bureau&) { Informations("Info_dive"); }},
          {"sep3", "-", {}},
          {"labase", "&Historique",
           [](Bureau&) {
               Sablier(true);
               MontrerEcran(QStringLiteral("historique"));
               Sablier(false);
           }},
          {"pourquoi", "Po&urquoi ?", [](Bureau&) { Informations("Pourquoi"); }}}},
        {"aide",
         "&Aide",
         {{"index", "&Index", [](Bureau&) { Aide(1); }},
          {"sep", "-", {}},
          {"aproposde", "A propos de Quorvale ...",
           [](Bureau&) {
               FermerEcrans();
               MontrerEcranModal(QStringLiteral("About"));
           }}}},
    };
    return menus;
}

} // namespace

Bureau::Bureau() {
    setObjectName(QStringLiteral("Bureau"));
    setWindowTitle(LegendeBureau(0));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    CreerMenus();
    CreerBureau();
    resize(Twips(8940), Twips(6300));
    Centrer(this);
}

void Bureau::CreerMenus() {
    for (const MenuBureau& m : MenusDuBureau()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.texte));
        menu->setObjectName(QString::fromUtf8(m.nom));
        menus.insert(menu->objectName(), menu);
        for (const EntreeMenu& e : m.entrees) {
            QAction* a = QString::fromUtf8(e.texte) == QLatin1String("-") ? menu->addSeparator()
                                                                          : menu->addAction(QString::fromUtf8(e.texte));
            a->setObjectName(QString::fromUtf8(e.nom));
            entrees.insert(a->objectName(), a);
            if (e.action)
                connect(a, &QAction::triggered, this, [this, action = e.action] { action(*this); });
        }
    }
    entrees[QStringLiteral("actions1")]->setEnabled(false);
    entrees[QStringLiteral("actions2")]->setEnabled(false);
}

void Bureau::CreerBureau() {
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("Cadre"));
    setCentralWidget(cadre);
    auTravail = new Photo(cadre);
    auTravail->setGeometry(QRect(QPoint(0, 0), TaillePhoto));

    new Zone(auTravail, QStringLiteral("Dossier1"), Twips(3720, 4680, 1695, 1215), [this] { PremierDossier(); });
    new Zone(auTravail, QStringLiteral("Dossier2"), Twips(6240, 4695, 2655, 1095), [this] { SecondDossier(); });
    for (int k = 1; k <= 12; ++k) {
        auto* portrait = new QLabel(auTravail);
        portrait->setObjectName(QStringLiteral("Ministre(%1)").arg(k));
        QPixmap image = PixmapJeu(QStringLiteral("portrait%1").arg(k));
        portrait->setPixmap(image);
        portrait->setGeometry(QRect(PositionPortrait(k), image.size()));
        portrait->setAttribute(Qt::WA_TransparentForMouseEvents);
        portrait->hide();
        ministres[size_t(k)] = portrait;
    }
    // The telephone's keys, two rows of three.
    for (int i = 0; i < 6; ++i) {
        int k = i + 1;
        new Zone(auTravail, QStringLiteral("Image%1").arg(k), Twips(1845 + 285 * (i % 3), 4845 + 315 * (i / 3), 135, 135),
                 [this, k] { Convoquer(k); });
    }
    // Drawn above the dossiers: while nobody is convened they cannot be clicked.
    ministres[0] = new Zone(auTravail, QStringLiteral("Ministre(0)"), Twips(3225, 4515, 6015, 1695), {});
}

QAction* Bureau::Entree(const QString& nom) const { return entrees.value(nom); }
QMenu* Bureau::Menu(const QString& nom) const { return menus.value(nom); }

void Bureau::Convoquer(int k) {
    int decalage = DecalagePortraits();
    int avant = Jeu().MembreConvoque;
    if (avant >= 1 && avant <= 6)
        ministres[size_t(avant + decalage)]->hide();
    ministres[0]->hide();
    Jeu().MembreConvoque = int16_t(k);
    ministres[size_t(k + decalage)]->show();
    entrees[QStringLiteral("actions1")]->setEnabled(true);
    entrees[QStringLiteral("actions2")]->setEnabled(true);
    setWindowTitle(LegendeBureau(k));
    for (int autre = 1; autre <= 6; ++autre)
        if (autre != k)
            for (const QString& page : PagesDuMembre(autre))
                DechargerEcran(page);
}

void Bureau::Congedier() {
    ministres[0]->show();
    int k = Jeu().MembreConvoque;
    if (k >= 1 && k <= 6)
        ministres[size_t(k + DecalagePortraits())]->hide();
    Jeu().MembreConvoque = 0;
    setWindowTitle(LegendeBureau(0));
    entrees[QStringLiteral("actions1")]->setEnabled(false);
    entrees[QStringLiteral("actions2")]->setEnabled(false);
}

void Bureau::PremierDossier() {
    switch (Jeu().MembreConvoque) {
    case 1:
        MontrerEcran(QStringLiteral("MinEco1"));
        break;
    case 2:
        MontrerEcran(QStringLiteral("MinSoc1"));
        break;
    case 3:
        MontrerEcran(QStringLiteral("MinInt1"));
        break;
    case 4:
        ConseilDuConseiller(QStringLiteral("Directeur du Cabinet"),
                            QStringLiteral("La politique définie dans ce dossier se propose simplement de maintenir "
                                           "l'économie en l'état."),
                            Politique::Maintien);
        break;
    case 5:
        ConseilDuConseiller(QStringLiteral("Directeur de la Prévision"),
                            QStringLiteral("Je vous ai fait part, dans l'autre dossier, de mon analyse de la "
                                           "situation. Je vous propose ici une politique visant à relancer l'économie."),
                            Politique::Relance);
        break;
    case 6:
        ConseilDuConseiller(QStringLiteral("Gouverneur de la Banque de France"),
                            QStringLiteral("J'ai préparé une politique destinée à garantir le retour aux équilibres "
                                           "économiques."),
                            Politique::Rigueur);
        break;
    default:
        break;
    }
}

void Bureau::SecondDossier() {
    static const char* const pages[] = {"", "MinEco2", "MinSoc2", "MinInt2", "DirCab2", "DirPrev2", "GvtBdf2"};
    int k = Jeu().MembreConvoque;
    if (k >= 1 && k <= 6)
        MontrerEcran(QString::fromLatin1(pages[k]));
}

void Bureau::MenusActifs(bool actifs) {
    for (const char* nom : {"jeu", "Convocation", "Informations", "aide"})
        menus[QString::fromLatin1(nom)]->menuAction()->setEnabled(actifs);
}

void Bureau::ValiderAnnee() {
    Sablier(true);
    Congedier();
    FermerEcrans();
    PasserAnnee([this](bool occupe) { MenusActifs(!occupe); });
    if (auto message = FinDeLaDemocratie()) {
        Sablier(false);
        Message(TitreFinDeLaDemocratie, *message, Icone::Arret, true);
        FinDuProgramme();
        return;
    }
    MontrerReactions();
    TenirElections();
    Sablier(false);
}

void Bureau::NouvellePartie() {
    FermerEcrans();
    if (!Question(QStringLiteral("Quorvale"), QStringLiteral("Voulez-vous vraiment abandonner cette partie ?")))
        return;
    MontrerLancement();
    Decharger();
}

void Bureau::Quitter() {
    FermerEcrans();
    FermerAide();
    if (Question(QStringLiteral("Quorvale"), QStringLiteral("Voulez-vous vraiment quitter ?")))
        FinDuProgramme();
}

void Bureau::Decharger() {
    if (dechargement)
        return;
    dechargement = true;
    FermerAide();
    FermerEcrans();
    close();
}

void Bureau::MontrerPanneau(QWidget* p) {
    panneau = p;
    p->setParent(centralWidget());
    p->setGeometry(centralWidget()->rect());
    auTravail->hide();
    p->show();
    menus[QStringLiteral("jeu")]->menuAction()->setEnabled(false);
    menus[QStringLiteral("Convocation")]->menuAction()->setEnabled(false);
}

void Bureau::RetirerPanneau() {
    if (panneau)
        panneau->hide();
    panneau = nullptr;
    auTravail->show();
    menus[QStringLiteral("jeu")]->menuAction()->setEnabled(true);
    menus[QStringLiteral("Convocation")]->menuAction()->setEnabled(true);
}

void Bureau::changeEvent(QEvent* evenement) {
    QMainWindow::changeEvent(evenement);
    if (evenement->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized()) {
        FermerEcrans();
        if (LeFond())
            LeFond()->hide();
        Jeu().FondMasque = true;
    } else if (windowState() == Qt::WindowNoState) {
        TailleNormale();
    }
}

void Bureau::resizeEvent(QResizeEvent* evenement) {
    QMainWindow::resizeEvent(evenement);
    if (windowState() == Qt::WindowNoState)
        TailleNormale();
}

void Bureau::TailleNormale() {
    if (Jeu().FondMasque) {
        if (LeFond()) {
            LeFond()->show();
            LeFond()->lower();
        }
        Jeu().FondMasque = false;
    }
    // Never larger than the office picture.
    QSize client = centralWidget()->size();
    int tropLarge = client.width() - TaillePhoto.width();
    int tropHaut = client.height() - TaillePhoto.height();
    if (tropLarge > 0 || tropHaut > 0)
        resize(width() - std::max(0, tropLarge), height() - std::max(0, tropHaut));
}

void Bureau::closeEvent(QCloseEvent* evenement) {
    evenement->accept();
    // Closed by the system, not by the game: the program ends at once.
    if (!dechargement) {
        dechargement = true;
        FermerAide();
        FermerEcrans();
        FinDuProgramme();
    }
}
