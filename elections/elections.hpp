// The elections' windows and their places in the year step, registered with the office.
#pragma once

void InstallerFenetresElections();
