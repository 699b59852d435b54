/*
 * Holds the integer comparison and the add-or-set step that conditions and effects can call with
 * an operator from their content.
 */
#include "core/abilities/building_blocks.h"

namespace Vyrmane {

bool ConditionData::CompareInt(int a, ConditionOperatorInt oper, int b) {
    switch (oper) {
        case ConditionOperatorInt::Equal:
            return a == b;
        case ConditionOperatorInt::NotEqual:
            return a != b;
        case ConditionOperatorInt::GreaterEqual:
            return a >= b;
        case ConditionOperatorInt::LessEqual:
            return a <= b;
        case ConditionOperatorInt::Greater:
            return a > b;
        case ConditionOperatorInt::Less:
            return a < b;
    }
    // A value outside the enum satisfies no comparison.
    return false;
}

// With current 5 and amount 2, Add gives 7 and Set gives 2; an unknown operator leaves 5.
int EffectData::AddOrSet(int current, EffectOperatorInt oper, int amount) {
    switch (oper) {
        case EffectOperatorInt::Add:
            return current + amount;
        case EffectOperatorInt::Set:
            return amount;
    }
    return current;
}

}  // namespace Vyrmane
