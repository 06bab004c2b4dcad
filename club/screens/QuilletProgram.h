#pragma once
// The real tournament-program seam: the executable "quillet" in the program's own folder.
#include <QString>

#include "club/Platform.h"

namespace club::screens {

class QuilletProgram : public TournamentProgram {
public:
    // folder: where the club program itself lives (QCoreApplication::applicationDirPath()).
    explicit QuilletProgram(const QString& folder);
    bool available() const override;
    void runAndWait() override;
    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace club::screens
