// The elections' windows, registered with the office.
#pragma once

void InstallerFenetresElections();
