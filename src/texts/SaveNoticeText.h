#pragma once
// The sentence a start-up notice about the save (SaveNotice, the values the
// save session hands out) reads in language 0 (Japanese) or 1 (English);
// any other value gives English. Amounts are written as the save writes
// them ("1000.00").
#include <string>

#include "persistence/SaveSession.h"

std::string SaveNoticeText(const SaveNotice& notice, int language);
