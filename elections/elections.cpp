#include "elections.hpp"

#include "PRESIDEN.hpp"
#include "RECORDS.hpp"
#include "ecrans.hpp"

void InstallerFenetresElections() {
    DefinirFabrique(QStringLiteral("Présidentielles"), [] { return new Presidentielles; });
    DefinirFabrique(QStringLiteral("HighScore"), [] { return new HighScore; });
}
