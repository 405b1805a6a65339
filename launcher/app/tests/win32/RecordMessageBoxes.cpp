// The launcher application's tests read the message boxes from the log: on
// Windows the boxes are recorded instead of shown for the whole run.
#include "platform/tests/RecordMessageBoxes.h"
