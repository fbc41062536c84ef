#pragma once

// The ways from one screen to another. Each takes effect at the frame's end.

/// Opens the activity that Which_Level names, if it names one. Once it is the running screen, it logs
/// "Opened activity N".
void openChosenActivity();
/// Opens the level screen.
void openMap();
/// The same, after silencing the activity and letting go of its pictures.
void tidyUpAndOpenMap();
