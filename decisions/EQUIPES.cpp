// SPDX-License-Identifier: GPL-3.0-or-later
#include "EQUIPES.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "JOURNALI.hpp"
#include "champs.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "hasard.hpp"
#include "lectures.hpp"
#include "noms.hpp"
#include "raccords.hpp"
#include "scrutin.hpp"
#include "twips.hpp"

const std::array<ToupiePreference, 10> Toupies = {{
    {"Spin1(0)", 0, 1, true},
    {"Spin1(1)", 1, 0, true},
    {"Spin2(0)", 2, 3, false},
    {"Spin2(1)", 4, 3, false},
    {"Spin3(0)", 5, 11, false},
    {"Spin3(1)", 6, 11, false},
    {"Spin3(2)", 7, 11, false},
    {"Spin3(3)", 8, 11, false},
    {"Spin3(4)", 9, 11, false},
    {"Spin3(5)", 10, 11, false},
}};

bool PasPreference(Preferences& p, const ToupiePreference& t, bool monter) {
    double& q = p[size_t(t.position)];
    double& a = p[size_t(t.absorbe)];
    if (monter ? (t.paire ? q >= 100 : a <= 0) : q <= 0)
        return false;
    q += monter ? 1 : -1;
    a -= monter ? 1 : -1;
    return true;
}

QString TitrePourEquipe(const QString& titre, int k) {
    return titre.chopped(std::min<qsizetype>(2, titre.size())) + QLatin1Char(' ') + QString::number(k);
}

void InstallerFenetresEquipes() {
    DefinirFabrique(QString(ecran::LesEquipes), [] {
        auto* w = new LesEquipes;
        Centrer(w);
        return w;
    });
}

namespace {

struct LignePreference {
    int position;
    const char* legende;
    const char* nomLegende;
    const char* nomValeur;
    int toupie; // index in Toupies, -1 for the absorbing rows
};
// Top to bottom as the window shows them.
const LignePreference LignesPreferences[] = {
    {0, "% Femmes", "l_femmes", "Label5", 0},
    {1, "% Hommes", "l_hommes", "Label6", 1},
    {3, "% Adultes", "l_adultes", "Label7", -1},
    {2, "% Jeunes", "l_jeunes", "Label8", 2},
    {4, "% Vieux", "l_vieux", "Label9", 3},
    {5, "% Patrons", "l_patrons", "Label10", 4},
    {6, "% Commerçants", "l_commerçants", "Label11", 5},
    {7, "% Cadres supérieurs", "l_cadres", "Label12", 6},
    {8, "% Prof. Intermédiaires", "l_profinterm", "Label13", 7},
    {9, "% Ouvriers", "l_ouvriers", "Label14", 8},
    {10, "% Employés", "l_employés", "Label15", 9},
    {11, "% Autres", "l_autres", "Label16", -1},
};

constexpr int AideNomPresident = 61;
constexpr int AideNomPremier = 60;
constexpr int LongueurNom = 12;

QLabel* SurBlanc(QLabel* l) {
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    return l;
}

// What a paste may bring that no key types: control characters, and half of a character cut
// by the length limit. The name keeps the rest.
class ValideurNom : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texte, int& position) const override {
        for (qsizetype i = texte.size() - 1; i >= 0; --i) {
            const QChar c = texte[i];
            const bool paire =
                (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) ||
                (c.isLowSurrogate() && i > 0 && texte[i - 1].isHighSurrogate());
            if (c.category() == QChar::Other_Control || (c.isSurrogate() && !paire)) {
                texte.remove(i, 1);
                if (position > i)
                    --position;
            }
        }
        return Acceptable;
    }
};

} // namespace

Toupie::Toupie(QWidget* parent, const QString& nom) : QWidget(parent) {
    setObjectName(nom);
    setFocusPolicy(Qt::TabFocus);
    auto* pile = new QVBoxLayout(this);
    // Room for the frame that shows the keyboard's focus.
    pile->setContentsMargins(2, 2, 2, 2);
    pile->setSpacing(0);
    Haut = new QToolButton(this);
    Bas = new QToolButton(this);
    Haut->setArrowType(Qt::UpArrow);
    Bas->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {Haut, Bas}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pile->addWidget(b);
    }
    connect(Haut, &QToolButton::clicked, this, [this] { emit pas(true); });
    connect(Bas, &QToolButton::clicked, this, [this] { emit pas(false); });
}

void Toupie::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void Toupie::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)
        emit pas(e->key() == Qt::Key_Up);
    else
        QWidget::keyPressEvent(e);
}

LesEquipes::LesEquipes() {
    setObjectName(QString(ecran::LesEquipes));
    setWindowTitle(QStringLiteral("Les équipes"));
    setAttribute(Qt::WA_DeleteOnClose);
    FixerCadre(this, Cadre::DialogueSansMenu, TailleTwips(8100, 5280));

    // The two teams, each a president and a prime minister.
    QLineEdit* noms[4];
    for (int equipe = 1; equipe <= 2; ++equipe) {
        auto* cadre = new QGroupBox(QStringLiteral("Equipe %1").arg(equipe), this);
        cadre->setObjectName(QStringLiteral("p_équipe%1").arg(equipe));
        cadre->setGeometry(Twips(120, 120 + 1440 * (equipe - 1), 3600, 1320));
        for (int role = 0; role < 2; ++role) {
            int y = 360 + 480 * role;
            Etiquette(cadre, {}, role == 0 ? QStringLiteral("Président") : QStringLiteral("Premier Ministre"),
                      Twips(180, y, 1440, 315));
            auto* champ = new QLineEdit(cadre);
            champ->setObjectName(QStringLiteral("%1%2")
                                     .arg(role == 0 ? QStringLiteral("e_blp") : QStringLiteral("e_blm"))
                                     .arg(equipe));
            champ->setGeometry(Twips(1680, y, 1740, 315));
            champ->setMaxLength(LongueurNom);
            champ->setValidator(new ValideurNom(champ));
            AideSurF1(champ, role == 0 ? AideNomPresident : AideNomPremier);
            SurFocus(champ, [this, equipe] { MontrerEquipe(equipe); });
            ToutSelectionner(champ);
            noms[(equipe - 1) * 2 + role] = champ;
        }
    }
    e_blp1 = noms[0];
    e_blm1 = noms[1];
    e_blp2 = noms[2];
    e_blm2 = noms[3];

    o_objectifs = new QRadioButton(QStringLiteral("&Objectifs"), this);
    o_objectifs->setObjectName(QStringLiteral("o_objectifs"));
    o_objectifs->setGeometry(Twips(240, 3060, 2400, 315));
    o_objectifs->setChecked(true);
    o_preferences = new QRadioButton(QStringLiteral("&Préférences"), this);
    o_preferences->setObjectName(QStringLiteral("o_préférences"));
    o_preferences->setGeometry(Twips(240, 3420, 2400, 315));
    Onyva = new QPushButton(QStringLiteral("On y &va"), this);
    Onyva->setObjectName(QStringLiteral("Onyva"));
    Onyva->setGeometry(Twips(120, 4680, 1455, 435));
    // Enter after a name must not start the game.
    Onyva->setAutoDefault(false);

    // Both right-hand frames share one place; one shows at a time.
    const QRect droite = Twips(3900, 120, 4080, 4995);
    p_objectifs = new QGroupBox(QStringLiteral("Objectifs de l'équipe 1"), this);
    p_objectifs->setObjectName(QStringLiteral("p_objectifs"));
    p_objectifs->setGeometry(droite);
    for (size_t r = 0; r < LignesObjectifs.size(); ++r) {
        const LigneObjectif& ligne = LignesObjectifs[r];
        int y = 420 + 480 * int(r);
        Etiquette(p_objectifs, {}, QString::fromUtf8(ligne.legende), Twips(240, y, 1560, 315));
        auto* champ = new QLineEdit(p_objectifs);
        champ->setObjectName(QString::fromUtf8(ligne.equipes));
        champ->setGeometry(Twips(1920, y, 960, 315));
        // The team's objective as the game holds it: the mirror is read when the office opens.
        ChampObjectif(champ, ligne,
                      [this, r] { return ProgrammeDeLEquipe(affichee == 2 ? 2 : 1).promesses.objectifs[r]; });
        Objectifs[r] = champ;
        Etiquette(p_objectifs, {}, QString::fromUtf8(ligne.unite), Twips(3000, y, 900, 315));
    }
    c_valeurfranc = new QCheckBox(QStringLiteral("&Maintien de la valeur du Franc"), p_objectifs);
    c_valeurfranc->setObjectName(QStringLiteral("c_valeurfranc"));
    c_valeurfranc->setGeometry(Twips(240, 420 + 480 * 4 + 120, 3600, 315));

    p_preferences = new QGroupBox(QStringLiteral("Préférences de l'équipe 1"), this);
    p_preferences->setObjectName(QStringLiteral("p_préférences"));
    p_preferences->setGeometry(droite);
    for (size_t j = 0; j < std::size(LignesPreferences); ++j) {
        const LignePreference& l = LignesPreferences[j];
        int y = 360 + 375 * int(j);
        if (l.toupie >= 0) {
            auto* t = new Toupie(p_preferences, QString::fromLatin1(Toupies[size_t(l.toupie)].nom));
            t->setGeometry(Twips(210, y - 15, 315, 375));
            connect(t, &Toupie::pas, this, [this, i = l.toupie](bool monter) { Pas(i, monter); });
            Spins[size_t(l.toupie)] = t;
        }
        Valeurs[size_t(l.position)] =
            SurBlanc(Etiquette(p_preferences, QString::fromLatin1(l.nomValeur), {},
                               Twips(600, y + 15, 600, 315), Qt::AlignRight | Qt::AlignVCenter));
        SurBlanc(Etiquette(p_preferences, QString::fromUtf8(l.nomLegende),
                           QStringLiteral(" ") + QString::fromUtf8(l.legende),
                           Twips(1200, y + 15, 2640, 315)));
    }
    p_preferences->hide();

    setTabOrder(e_blp1, e_blm1);
    setTabOrder(e_blm1, e_blp2);
    setTabOrder(e_blp2, e_blm2);
    setTabOrder(e_blm2, Objectifs[0]);
    for (size_t r = 1; r < Objectifs.size(); ++r)
        setTabOrder(Objectifs[r - 1], Objectifs[r]);
    setTabOrder(Objectifs.back(), c_valeurfranc);
    QWidget* avant = c_valeurfranc;
    for (const LignePreference& l : LignesPreferences)
        if (l.toupie >= 0) {
            setTabOrder(avant, Spins[size_t(l.toupie)]);
            avant = Spins[size_t(l.toupie)];
        }
    setTabOrder(avant, o_objectifs);
    setTabOrder(o_objectifs, o_preferences);
    setTabOrder(o_preferences, Onyva);

    auto noms1 = [this] { Onyva->setEnabled(!e_blp1->text().isEmpty() && !e_blm1->text().isEmpty()); };
    connect(e_blp1, &QLineEdit::textChanged, this, noms1);
    connect(e_blm1, &QLineEdit::textChanged, this, noms1);
    connect(o_objectifs, &QRadioButton::clicked, this, [this] {
        p_objectifs->show();
        p_preferences->hide();
    });
    connect(o_preferences, &QRadioButton::clicked, this, [this] {
        p_preferences->show();
        p_objectifs->hide();
    });
    connect(Onyva, &QPushButton::clicked, this, &LesEquipes::Demarrer);

    Sablier(false);
    e_blp1->setText(PresidentParDefaut);
    e_blm1->setText(PremierParDefaut);
    e_blp1->setFocus();
}

void LesEquipes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The first field has the focus from the start: its team is shown at once, even before
    // the window is active.
    if (affichee == -1)
        MontrerEquipe(1);
}

void LesEquipes::MontrerEquipe(int k) {
    if (k == affichee)
        return;
    StockerEquipe();
    const ProgrammeEquipe programme = ProgrammeDeLEquipe(k);
    for (size_t r = 0; r < LignesObjectifs.size(); ++r)
        Objectifs[r]->setText(programme.promesses.objectifs[r]);
    c_valeurfranc->setChecked(programme.promesses.maintien);
    preferences = programme.preferences;
    p_objectifs->setTitle(TitrePourEquipe(p_objectifs->title(), k));
    p_preferences->setTitle(TitrePourEquipe(p_preferences->title(), k));
    affichee = k;
    RafraichirValeurs();
}

ProgrammeEquipe LesEquipes::ProgrammeAffiche() const {
    ProgrammeEquipe p;
    // "On y va" from the keyboard leaves no field: the one still being typed is bounded as sent.
    for (size_t r = 0; r < LignesObjectifs.size(); ++r)
        p.promesses.objectifs[r] = Objectifs[r]->text();
    p.promesses.maintien = c_valeurfranc->isChecked();
    p.preferences = preferences;
    return p;
}

void LesEquipes::StockerEquipe() {
    if (affichee != -1)
        EcrireProgramme(affichee, ProgrammeAffiche());
}

void LesEquipes::Pas(int toupie, bool monter) {
    if (toupie < 0 || toupie >= int(Toupies.size()))
        return;
    if (PasPreference(preferences, Toupies[size_t(toupie)], monter))
        RafraichirValeurs();
}

void LesEquipes::RafraichirValeurs() {
    for (size_t i = 0; i < preferences.size(); ++i)
        Valeurs[i]->setText(TexteSimple(preferences[i]));
}

void LesEquipes::Demarrer() {
    Sablier(true);
    if (e_blp1->text().isEmpty())
        e_blp1->setText(PresidentParDefaut);
    if (e_blm1->text().isEmpty())
        e_blm1->setText(PremierParDefaut);
    NouvellesEquipes equipes;
    equipes.noms = {{{e_blp1->text(), e_blm1->text()}, {e_blp2->text(), e_blm2->text()}}};
    equipes.equipeAffichee = affichee;
    if (affichee != -1)
        equipes.programme = ProgrammeAffiche();
    FormerEquipes(equipes);
    raccord::OuvrirBureau();
    parti = true;
    close();
    MontrerJournalistes(false);
    Sablier(false);
}

void LesEquipes::keyPressEvent(QKeyEvent* e) {
    // Enter presses "On y va" only when it has the focus.
    bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (entree && focusWidget() == Onyva && Onyva->isEnabled())
        Onyva->click();
    else if (!entree)
        QDialog::keyPressEvent(e);
}

void LesEquipes::reject() {}

void LesEquipes::closeEvent(QCloseEvent* e) {
    // Only the start of the game closes it.
    if (parti)
        e->accept();
    else
        e->ignore();
}
