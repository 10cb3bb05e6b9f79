// SPDX-License-Identifier: GPL-3.0-or-later
#include "BUREAU.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <optional>

#include "CALCULAT.hpp"
#include "FOND.hpp"
#include "aide.hpp"
#include "annee.hpp"
#include "bilan.hpp"
#include "calendrier.hpp"
#include "conseil.hpp"
#include "demarrage.hpp"
#include "echelle.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "fin.hpp"
#include "images.hpp"
#include "lectures.hpp"
#include "membres.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "noms.hpp"
#include "politiques.hpp"
#include "previsions.hpp"
#include "raccords.hpp"
#include "twips.hpp"

QStringList EcransDuBureau() {
    static const QStringList ecrans =
        PagesDesMembres() +
        QStringList{QString(ecran::Info_cpte),  QString(ecran::Info_dive), QString(ecran::Info_eco),
                    QString(ecran::Info_emp),   QString(ecran::Info_fin),  QString(ecran::Info_inte),
                    QString(ecran::Info_pol),   QString(ecran::Info_reve), QString(ecran::Graphique),
                    QString(ecran::Magique),    QString(ecran::HighScore), QString(ecran::Sondages),
                    QString(ecran::Historique), QString(ecran::Pourquoi),  QString(ecran::Previsions),
                    QString(ecran::Bilan)};
    return ecrans;
}

void FermerEcrans() {
    for (const QString& nom : EcransDuBureau())
        DechargerEcran(nom);
}

void MontrerBilanDeFin() {
    if (!Journal().annees.isEmpty())
        EcranDeFin(QString(ecran::Bilan));
}

int DecalagePortraits() {
    return MNombre(nom::Equipe1Gouverne) == 1 ? 0 : 6;
}

namespace {

const QSize TaillePhoto{640, 480};

// The office picture, drawn at its own size; the window may show less of it.
class Photo : public QWidget {
  public:
    explicit Photo(QWidget* parent)
        : QWidget(parent), image(PixmapJeu(QStringLiteral("bureau"), TaillePhoto)) {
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
// The note on the desk: a click opens the manual at what the mark measures.
class Note : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            Aide(SujetManuelPerformance);
    }
};

class Zone : public QWidget {
  public:
    Zone(QWidget* parent, const QString& nom, QRect place, std::function<void()> action,
         const QString& bulle = {})
        : QWidget(parent), action(std::move(action)) {
        setObjectName(nom);
        setGeometry(place);
        // Hot spots on a picture give no hint of their own.
        if (this->action) {
            setCursor(Qt::PointingHandCursor);
            setToolTip(bulle);
        }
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
    const char* texte; // "-" for a separator
    std::function<void(Bureau&)> action;
};

struct MenuBureau {
    const char* nom;
    const char* texte;
    std::vector<EntreeMenu> entrees;
};

void ConseilDuConseiller(const Membre& m) {
    FermerEcrans();
    ProposerPolitique(m);
}

void Informations(const char* nom) {
    MontrerEcran(QString::fromLatin1(nom));
}

std::vector<EntreeMenu> EntreesConvocation() {
    std::vector<EntreeMenu> entrees;
    for (int k = 1; k <= int(Membres().size()); ++k)
        entrees.push_back({LeMembre(k)->entree, LeMembre(k)->menu, [k](Bureau& b) { b.Convoquer(k); }});
    entrees.push_back({"sep1", "-", {}});
    entrees.push_back({"actions1", "Dossier des &actions chiffrées", [](Bureau& b) { b.PremierDossier(); }});
    entrees.push_back({"actions2", "Dossier des &mesures spéciales", [](Bureau& b) { b.SecondDossier(); }});
    return entrees;
}

const std::vector<MenuBureau>& MenusDuBureau() {
    static const std::vector<MenuBureau> menus = {
        {"jeu",
         "&Jeu",
         {{"NouvellePartie", "&Nouvelle partie ...", [](Bureau& b) { b.NouvellePartie(); }},
          {"sauverlapartie", "&Sauver la partie ...",
           [](Bureau&) {
               FermerEcrans();
               MontrerEcranModal(QString(ecran::Sauvegarde));
           }},
          {"records", "&Records ...",
           [](Bureau&) {
               FermerEcrans();
               MontrerEcranModal(QString(ecran::HighScore));
           }},
          {"calculatrice", "&Calculatrice", [](Bureau&) { OuvrirCalculatrice(); }},
          {"sep5", "-", {}},
          {"onyva", "&Valider l'année", [](Bureau& b) { b.ValiderAnnee(); }},
          {"sep2", "-", {}},
          {"Quitter", "&Quitter", [](Bureau& b) { b.Quitter(); }}}},
        {"Convocation", "&Convocation", EntreesConvocation()},
        {"Informations",
         "&Informations",
         {{"carré", "&Carré Magique", [](Bureau&) { Informations(ecran::Magique); }},
          {"macroéconomiques", "&Macro-économiques", [](Bureau&) { Informations(ecran::Info_eco); }},
          {"financières", "&Financières", [](Bureau&) { Informations(ecran::Info_fin); }},
          {"politiques", "&Politiques", [](Bureau&) { Informations(ecran::Info_pol); }},
          {"emploi", "&Emploi", [](Bureau&) { Informations(ecran::Info_emp); }},
          {"internationales", "&Internationales", [](Bureau&) { Informations(ecran::Info_inte); }},
          {"comptespublics", "C&omptes Publics", [](Bureau&) { Informations(ecran::Info_cpte); }},
          {"revenus", "&Revenus", [](Bureau&) { Informations(ecran::Info_reve); }},
          {"divers", "&Divers", [](Bureau&) { Informations(ecran::Info_dive); }},
          {"sep3", "-", {}},
          {"labase", "&Historique",
           [](Bureau&) {
               Sablier(true);
               MontrerEcran(QString(ecran::Historique));
               Sablier(false);
           }},
          {"previsions", "Pré&visions", [](Bureau&) { Informations(ecran::Previsions); }},
          {"pourquoi", "Po&urquoi ?", [](Bureau&) { Informations(ecran::Pourquoi); }},
          {"bilan", "&Bilan de la partie", [](Bureau&) { Informations(ecran::Bilan); }}}},
        {"aide",
         "&Aide",
         {{"index", "&Index", [](Bureau&) { Aide(1); }},
          {"sep", "-", {}},
          {"aproposde", "A propos de Quorvale ...",
           [](Bureau&) {
               FermerEcrans();
               MontrerEcranModal(QString(ecran::About));
           }}}},
    };
    return menus;
}

} // namespace

Bureau::Bureau() {
    setObjectName(QString(ecran::Bureau));
    setWindowTitle(LegendeBureau(0));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    CreerMenus();
    CreerBureau();
    resize(Twips(8940), Twips(6300));
    Centrer(this);
    DefinirOrigine(this);
    // A desktop log-out does not wait for the player's answer.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this, [this] { FinDeSession(); }, Qt::DirectConnection);
}

void Bureau::CreerMenus() {
    for (const MenuBureau& m : MenusDuBureau()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.texte));
        menu->setObjectName(QString::fromUtf8(m.nom));
        menus.insert(menu->objectName(), menu);
        for (const EntreeMenu& e : m.entrees) {
            QAction* a = QString::fromUtf8(e.texte) == QLatin1String("-")
                             ? menu->addSeparator()
                             : menu->addAction(QString::fromUtf8(e.texte));
            a->setObjectName(QString::fromUtf8(e.nom));
            entrees.insert(a->objectName(), a);
            if (e.action)
                connect(a, &QAction::triggered, this, [this, action = e.action] { action(*this); });
        }
    }
    entrees[QStringLiteral("actions1")]->setEnabled(false);
    entrees[QStringLiteral("actions2")]->setEnabled(false);
    menus[QStringLiteral("aide")]->insertMenu(entrees[QStringLiteral("sep")], MenuAffichage(this));
    DefinirApresChoixEchelle(ProposerRedemarrage);
}

void Bureau::CreerBureau() {
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("Cadre"));
    setCentralWidget(cadre);
    auTravail = new Photo(cadre);
    auTravail->setGeometry(QRect(QPoint(0, 0), TaillePhoto));

    // The dossiers are named like their menu entries.
    auto nomDossier = [this](const char* entree) {
        return entrees[QString::fromLatin1(entree)]->text().remove(QLatin1Char('&'));
    };
    new Zone(
        auTravail, QStringLiteral("Dossier1"), Twips(3720, 4680, 1695, 1215), [this] { PremierDossier(); },
        nomDossier("actions1"));
    new Zone(
        auTravail, QStringLiteral("Dossier2"), Twips(6240, 4695, 2655, 1095), [this] { SecondDossier(); },
        nomDossier("actions2"));
    for (int k = 1; k <= 12; ++k) {
        auto* portrait = new QLabel(auTravail);
        portrait->setObjectName(QStringLiteral("Ministre(%1)").arg(k));
        QPixmap image = PixmapJeu(QStringLiteral("portrait%1").arg(k));
        portrait->setPixmap(image);
        portrait->setGeometry(QRect(PositionPortrait(k), image.deviceIndependentSize().toSize()));
        portrait->setAttribute(Qt::WA_TransparentForMouseEvents);
        portrait->hide();
        ministres[size_t(k)] = portrait;
    }
    // The telephone's keys, two rows of three.
    for (int i = 0; i < 6; ++i) {
        int k = i + 1;
        new Zone(
            auTravail, QStringLiteral("Image%1").arg(k),
            Twips(1845 + 285 * (i % 3), 4845 + 315 * (i / 3), 135, 135), [this, k] { Convoquer(k); },
            TitreMembre(k));
    }
    // The last year's score, written on the note on the desk.
    performance = new Note(auTravail);
    performance->setCursor(Qt::PointingHandCursor);
    performance->setObjectName(QStringLiteral("Performance"));
    performance->setGeometry(Twips(270, 5475, 1095, 420));
    performance->setAlignment(Qt::AlignCenter);
    performance->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));
    QFont petite = performance->font();
    petite.setPointSizeF(6.25);
    performance->setFont(petite);
    AfficherPerformance();
    // Drawn above the dossiers: while nobody is convened they cannot be clicked.
    ministres[0] = new Zone(auTravail, QStringLiteral("Ministre(0)"), Twips(3225, 4515, 6015, 1695), {});
}

QAction* Bureau::Entree(const QString& nom) const {
    return entrees.value(nom);
}
QMenu* Bureau::Menu(const QString& nom) const {
    return menus.value(nom);
}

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
    for (const QString& page : PagesFermeesPar(k))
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
    const Membre* m = LeMembre(Jeu().MembreConvoque);
    if (!m)
        return;
    if (m->premier)
        MontrerEcran(QString::fromLatin1(m->premier));
    else
        ConseilDuConseiller(*m);
}

void Bureau::SecondDossier() {
    if (const Membre* m = LeMembre(Jeu().MembreConvoque))
        MontrerEcran(QString::fromLatin1(m->second));
}

void Bureau::MenusActifs(bool actifs) {
    for (const char* nom : {"jeu", "Convocation", "Informations", "aide"})
        menus[QString::fromLatin1(nom)]->menuAction()->setEnabled(actifs);
}

void Bureau::ValiderAnnee() {
    Sablier(true);
    Congedier();
    FermerEcrans();
    for (const QString& nom : Etapes().ecransDeLAnnee)
        DechargerEcran(nom);
    const AnneeValidee annee = JouerAnnee([this](bool occupe) { MenusActifs(!occupe); });
    if (annee.finDeLaDemocratie) {
        Sablier(false);
        Message(TitreFinDeLaDemocratie, *annee.finDeLaDemocratie, Icone::Arret, true);
        MontrerBilanDeFin();
        FinDuProgramme();
        return;
    }
    AfficherPerformance();
    MontrerReactions(annee.reactions);
    TenirElections(annee.presidentielle);
    Sablier(false);
}

void Bureau::AfficherPerformance() {
    // The game's own last year: from its journal, or, for a game just loaded, from the state the
    // library holds; before the first validation there is none to show.
    const auto& annees = Journal().annees;
    std::optional<AnneeJouee> a;
    if (!annees.isEmpty())
        a = annees.back();
    else if (AnneeDesChiffres c = AnneeDesChiffresPour(int(MNombre(nom::annee))); !c.historique)
        a = AnneeJouee{c.annee, MNombre(nom::Performance), MNombre(nom::RecordPerf)};
    performance->setVisible(a.has_value());
    if (!a)
        return;
    // Whole percents: the paper holds no more; the tooltip and the summary give the decimal.
    auto entier = [](double x) { return QStringLiteral("%1 %").arg(std::isfinite(x) ? std::lround(x) : 0L); };
    performance->setText(QStringLiteral("Perf. %1 : %2\nrecord : %3")
                             .arg(a->annee)
                             .arg(entier(a->performance), entier(a->record)));
    performance->setToolTip(QStringLiteral("Performance de l'année %1 : %2 ; record à battre : %3 (un "
                                           "clic : ce que mesure la note)")
                                .arg(a->annee)
                                .arg(TextePerformance(a->performance), TextePerformance(a->record)));
}

void Bureau::Annoncer(const QString& texte) {
    if (!annonce) {
        annonce = new QLabel(centralWidget());
        annonce->setObjectName(QStringLiteral("StatusBar"));
        annonce->setStyleSheet(QStringLiteral("background: #FFFFE0; color: black; padding: 2px;"));
        finAnnonce = new QTimer(this);
        finAnnonce->setSingleShot(true);
        connect(finAnnonce, &QTimer::timeout, annonce, &QWidget::hide);
    }
    annonce->setText(texte);
    annonce->adjustSize();
    annonce->setGeometry(0, centralWidget()->height() - annonce->height(), centralWidget()->width(),
                         annonce->height());
    annonce->raise();
    annonce->show();
    finAnnonce->start(8000);
}

void Bureau::NouvellePartie() {
    FermerEcrans();
    if (!SauverAvantDePartir(QStringLiteral("Voulez-vous vraiment abandonner cette partie ?")))
        return;
    TerminerPartie(FinPartie::NouvellePartie);
    MontrerBilanDeFin();
    raccord::MontrerLancement();
    Decharger();
}

bool Bureau::SauverAvantDePartir(const QString& question) {
    const int n = AnneesNonSauvees();
    if (n == 0)
        return Question(QStringLiteral("Quorvale"), question);
    const QString perdues = n == 1
                                ? QStringLiteral("L'année validée depuis la dernière sauvegarde sera perdue.")
                                : QStringLiteral("Les %1 années validées depuis la dernière sauvegarde "
                                                 "seront perdues.")
                                      .arg(n);
    const int choix = Choix(
        QStringLiteral("Quorvale"), question + QStringLiteral("\n\n") + perdues,
        {QStringLiteral("&Oui, sans sauver"), QStringLiteral("&Sauver d'abord"), QStringLiteral("&Non")});
    if (choix != 1)
        return choix == 0;
    // Saved, the player leaves; the save given up, he stays in the game.
    const int sauvegardes = Journal().sauvegardes;
    MontrerEcranModal(QString(ecran::Sauvegarde));
    return Journal().sauvegardes != sauvegardes;
}

namespace {
std::function<bool()>& Redemarrage() {
    static std::function<bool()> r = Redemarrer;
    return r;
}
} // namespace

void DefinirRedemarrage(std::function<bool()> redemarrer) {
    Redemarrage() = redemarrer ? std::move(redemarrer) : std::function<bool()>(Redemarrer);
}

void ProposerRedemarrage() {
    const double choix = EchelleChoisie();
    const QString taille = choix == 0 ? QStringLiteral("automatique") : TexteEchelle(choix);
    if (Choix(
            QStringLiteral("Taille de l'affichage"),
            QStringLiteral("La taille de l'affichage choisie (%1) s'appliquera au prochain démarrage du jeu.")
                .arg(taille),
            {QStringLiteral("&Redémarrer maintenant"), QStringLiteral("&Plus tard")}) != 0)
        return;
    // Nothing of the game is lost without the player's word: he is offered to save it first.
    if (auto* b = dynamic_cast<Bureau*>(raccord::LeBureau()); b && b->isVisible()) {
        const int n = AnneesNonSauvees();
        QString texte = QStringLiteral("Voulez-vous sauver la partie avant de redémarrer ?");
        if (n > 0)
            texte +=
                n == 1
                    ? QStringLiteral("\n\nSinon, l'année validée depuis la dernière sauvegarde sera perdue.")
                    : QStringLiteral("\n\nSinon, les %1 années validées depuis la dernière sauvegarde "
                                     "seront perdues.")
                          .arg(n);
        if (Question(QStringLiteral("Quorvale"), texte)) {
            const int sauvegardes = Journal().sauvegardes;
            MontrerEcranModal(QString(ecran::Sauvegarde));
            // The save given up: the game goes on, the size will apply at the next start.
            if (Journal().sauvegardes == sauvegardes)
                return;
        }
        FermerEcrans();
    }
    if (!Redemarrage()()) {
        Message(QStringLiteral("Quorvale"),
                QStringLiteral("Le jeu n'a pas pu redémarrer : la nouvelle taille s'appliquera au prochain "
                               "démarrage."),
                Icone::Exclamation);
        return;
    }
    TerminerPartie(FinPartie::Quittee);
    FinDuProgramme();
}

void Bureau::Quitter() {
    FermerEcrans();
    FermerAide();
    if (SauverAvantDePartir(QStringLiteral("Voulez-vous vraiment quitter ?"))) {
        TerminerPartie(FinPartie::Quittee);
        MontrerBilanDeFin();
        FinDuProgramme();
    }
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

void Bureau::FinDeSession() {
    if (dechargement)
        return;
    dechargement = true;
    FermerAide();
    FermerEcrans();
    FinDuProgramme();
}

void Bureau::closeEvent(QCloseEvent* evenement) {
    if (dechargement) {
        evenement->accept();
        return;
    }
    if (qApp->isSavingSession()) {
        evenement->accept();
        FinDeSession();
        return;
    }
    // The window manager's close (its button, Alt+F4) would lose the game: it is "&Quitter".
    evenement->ignore();
    Quitter();
}
