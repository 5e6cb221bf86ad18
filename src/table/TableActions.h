#pragma once

namespace trevolo {

// What a tap on the table asks of the match manager.
class TableActions {
  public:
    virtual ~TableActions() = default;
    // Starts clickTableCore as a timed sequence on the match manager.
    virtual void startClickTable() = 0;
};

}  // namespace trevolo
