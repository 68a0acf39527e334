/*
 * Uses the vector's last slot as a working copy that becomes a stored covering once SolutionCount
 * passes it, so WriteWorkingSlot has to run before CheckRepeatedSolution.
 */
#include "coverings.h"

#include <algorithm>
#include <span>

namespace brelta {

void WriteWorkingSlot(Module1& state, const Covering& tags) {
  state.Solutions.resize(state.SolutionCount + 1);
  state.Solutions.back() = tags;
}

bool CheckRepeatedSolution(Module1& state) {
  const Covering& working = state.Solutions.at(state.SolutionCount);
  const std::span stored(state.Solutions.data(), state.SolutionCount);
  const bool IsRepeat = std::ranges::find(stored, working) != stored.end();
  if (!IsRepeat) ++state.SolutionCount;
  return IsRepeat;
}

}  // namespace brelta
