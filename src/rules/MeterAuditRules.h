#pragma once
// The machine's rules as the meter audit checks the records against them:
// the pay lines a paid spin stakes on, the bet steps, the free spins an
// award gives and a retrigger adds.
#include "persistence/MeterAudit.h"

MeterAuditRules GameMeterAuditRules();
