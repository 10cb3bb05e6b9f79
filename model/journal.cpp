// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

Annonce AnnonceLue(int nombre, TypeElection type) {
    switch (nombre) {
    case PasDeLegislatives:
    case DissolutionParLePresident:
    case DissolutionParLesSondages:
    case LegislativesPrevues:
        return static_cast<Annonce>(nombre);
    default:
        return type == TypeElection::Legislatives ? LegislativesPrevues : PasDeLegislatives;
    }
}

namespace {

// Numbers go as JSON numbers: Qt writes a double so that it reads back the same.
QJsonArray Decisions(const std::vector<DecisionLevier>& d) {
    QJsonArray a;
    for (const DecisionLevier& x : d)
        a.append(QJsonArray{x.variable, x.valeur});
    return a;
}
std::optional<std::vector<DecisionLevier>> LireDecisions(const QJsonValue& v) {
    std::vector<DecisionLevier> d;
    for (const QJsonValue& x : v.toArray()) {
        const QJsonArray paire = x.toArray();
        const int k = paire.at(0).toInt(-1);
        const double valeur = paire.at(1).toDouble(NAN);
        if (paire.size() != 2 || !catalogue::PlageDe(k) || !std::isfinite(valeur))
            return std::nullopt;
        d.push_back({int16_t(k), valeur});
    }
    return d;
}

QJsonObject EnObjet(const Promesses& p) {
    QJsonArray o;
    for (const QString& t : p.objectifs)
        o.append(t);
    return {{"objectifs", o}, {"maintien", p.maintien}};
}
Promesses LirePromesses(const QJsonObject& o) {
    Promesses p;
    const QJsonArray a = o.value("objectifs").toArray();
    for (size_t i = 0; i < p.objectifs.size(); ++i)
        p.objectifs[i] = a.at(qsizetype(i)).toString();
    p.maintien = o.value("maintien").toBool();
    return p;
}

QJsonObject EnObjet(const ProgrammeEquipe& p) {
    QJsonArray preferences;
    for (double x : p.preferences)
        preferences.append(x);
    return {{"promesses", EnObjet(p.promesses)}, {"preferences", preferences}};
}
ProgrammeEquipe LireProgramme(const QJsonObject& o) {
    ProgrammeEquipe p;
    p.promesses = LirePromesses(o.value("promesses").toObject());
    const QJsonArray a = o.value("preferences").toArray();
    for (size_t i = 0; i < p.preferences.size(); ++i)
        p.preferences[i] = a.at(qsizetype(i)).toDouble();
    return p;
}

} // namespace

QByteArray TexteJournal(const JournalPartie& j) {
    QJsonArray annees, elections, programmes;
    for (const AnneeJouee& a : j.annees)
        annees.append(QJsonObject{{"annee", a.annee},
                                  {"performance", a.performance},
                                  {"record", a.record},
                                  {"decisions", Decisions(a.decisions)}});
    for (const ElectionTenue& e : j.elections) {
        QJsonObject o{{"annee", e.annee},
                      {"type", e.type == TypeElection::Legislatives ? "legislatives" : "presidentielle"},
                      {"annonce", int(e.annonce)},
                      {"score", e.score},
                      {"gagnee", e.gagnee},
                      {"commentaire", e.commentaire},
                      {"promesses", QJsonArray{EnObjet(e.promesses[0]), EnObjet(e.promesses[1])}},
                      {"catastrophique", e.catastrophique},
                      {"causes", e.causes}};
        // What decided it: NaN where it does not apply, left out.
        for (const auto& [cle, x] : {std::pair{"popularite", e.popularite}, std::pair{"attrait", e.attrait},
                                     std::pair{"attraitAutre", e.attraitAutre}})
            if (std::isfinite(x))
                o.insert(QLatin1String(cle), x);
        QJsonArray resultats, objectifs;
        for (double x : e.resultats)
            resultats.append(x);
        for (const QString& t : e.objectifs)
            objectifs.append(t);
        o.insert(QLatin1String("resultats"), resultats);
        o.insert(QLatin1String("objectifs"), objectifs);
        elections.append(o);
    }
    for (const auto& [equipe, programme] : j.programmes)
        programmes.append(QJsonObject{{"equipe", equipe}, {"programme", EnObjet(programme)}});
    const NouvellesEquipes& q = j.equipes;
    const QJsonObject equipes{{"noms", QJsonArray{QJsonArray{q.noms[0].president, q.noms[0].premier},
                                                  QJsonArray{q.noms[1].president, q.noms[1].premier}}},
                              {"affichee", q.equipeAffichee},
                              {"programme", EnObjet(q.programme)},
                              {"tires", QJsonArray{q.tires[0], q.tires[1]}}};
    QJsonObject o{{"journal", 1},
                  {"depuisLeDebut", j.depuisLeDebut},
                  {"annees", annees},
                  {"elections", elections},
                  {"programmes", programmes},
                  {"equipes", equipes},
                  {"enCours", Decisions(j.enCours)}};
    // A seed is 64 bits, more than a JSON number holds exactly.
    if (j.graine)
        o.insert("graine", QString::number(*j.graine, 16));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<JournalPartie> LireTexteJournal(const QByteArray& texte) {
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(texte, &erreur);
    const QJsonObject o = document.object();
    if (erreur.error != QJsonParseError::NoError || o.value("journal").toInt() != 1)
        return std::nullopt;
    JournalPartie j;
    j.depuisLeDebut = o.value("depuisLeDebut").toBool();
    if (o.contains("graine")) {
        bool ok = false;
        const uint64_t g = o.value("graine").toString().toULongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        j.graine = g;
    }
    for (const QJsonValue& v : o.value("annees").toArray()) {
        const QJsonObject a = v.toObject();
        auto decisions = LireDecisions(a.value("decisions"));
        if (!decisions)
            return std::nullopt;
        j.annees.push_back({a.value("annee").toInt(), a.value("performance").toDouble(),
                            a.value("record").toDouble(), std::move(*decisions)});
    }
    for (const QJsonValue& v : o.value("elections").toArray()) {
        const QJsonObject e = v.toObject();
        const QJsonArray p = e.value("promesses").toArray();
        ElectionTenue t{e.value("annee").toInt(),
                        e.value("type").toString() == QLatin1String("legislatives")
                            ? TypeElection::Legislatives
                            : TypeElection::Presidentielle,
                        Annonce{},
                        e.value("score").toDouble(),
                        e.value("gagnee").toBool(),
                        e.value("commentaire").toString()};
        t.annonce = AnnonceLue(e.value("annonce").toInt(), t.type);
        t.promesses = {LirePromesses(p.at(0).toObject()), LirePromesses(p.at(1).toObject())};
        t.popularite = e.value("popularite").toDouble(NAN);
        t.attrait = e.value("attrait").toDouble(NAN);
        t.attraitAutre = e.value("attraitAutre").toDouble(NAN);
        t.catastrophique = e.value("catastrophique").toBool();
        t.causes = e.value("causes").toString();
        const QJsonArray resultats = e.value("resultats").toArray(),
                         objectifs = e.value("objectifs").toArray();
        for (size_t i = 0; i < t.resultats.size(); ++i) {
            t.resultats[i] = resultats.at(qsizetype(i)).toDouble();
            t.objectifs[i] = objectifs.at(qsizetype(i)).toString();
        }
        j.elections.push_back(t);
    }
    for (const QJsonValue& v : o.value("programmes").toArray()) {
        const int equipe = v.toObject().value("equipe").toInt();
        if (equipe != 1 && equipe != 2)
            return std::nullopt;
        j.programmes.push_back({equipe, LireProgramme(v.toObject().value("programme").toObject())});
    }
    const QJsonObject q = o.value("equipes").toObject();
    const QJsonArray noms = q.value("noms").toArray();
    for (qsizetype i = 0; i < 2; ++i)
        j.equipes.noms[size_t(i)] = {noms.at(i).toArray().at(0).toString(),
                                     noms.at(i).toArray().at(1).toString()};
    j.equipes.equipeAffichee = q.value("affichee").toInt(-1);
    j.equipes.programme = LireProgramme(q.value("programme").toObject());
    const QJsonArray tires = q.value("tires").toArray();
    j.equipes.tires = {tires.at(0).toString(), tires.at(1).toString()};
    auto enCours = LireDecisions(o.value("enCours"));
    if (!enCours)
        return std::nullopt;
    j.enCours = std::move(*enCours);
    return j;
}
