// Public opinion and the press register their windows with the office.
#pragma once

void InstallerFenetresOpinion();
