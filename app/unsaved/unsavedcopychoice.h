#pragma once

/** What a person did with the list of copies of unsaved work. */
struct UnsavedCopyChoice {
    enum Action { Reopen, Discard };
    Action action = Reopen;
    int index = -1; // the copy acted on; -1 when cancelled
};
