#pragma once

// Asks the X server to send a held key as repeated presses and one release, for this program's
// connection only. Qt tells a repeat only by reading ahead for the press that follows a release;
// when events are read late (a loaded machine) that press is not there yet, and every repeat
// of a held Space read as a release: one click each. Elsewhere, or without XKB, it does nothing
// and the isAutoRepeat check stands alone.
void RequestDetectableAutoRepeat();
