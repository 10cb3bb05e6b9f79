// quorvale-sim --pourquoi: what moved the six indicators, year by year.
#pragma once

class QTextStream;

// The columns, once.
void EnTetePourquoi(QTextStream& sortie, bool csv);
// The year just computed: one line per indicator. False when the library gives no explanation.
bool LignesPourquoi(QTextStream& sortie, bool csv);
