#pragma once

// Registers, once per process, what assistive tools see of the main window: a frame (an
// application's top-level window), not the filler a plain widget reads as.
void InstallMainWindowAccessible();
