#include "tournament/screens/ResultsSelectionScreen.h"

namespace tournament::screens {

void ResultsSelectionScreen::runSeason(ResultsReport) { ctx_.prompts.tell(notAvailableText(selection_)); }

}  // namespace tournament::screens
