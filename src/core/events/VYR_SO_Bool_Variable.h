// A shared flag: a data asset (shared by reference) holding one boolean. No logic.
#pragma once

struct VYR_SO_Bool_Variable {
    bool State = false;
};
