// Choosing the observer's place, and keeping the file of places.
#pragma once

#include "engine/observer.h"
#include "ui/desktop.h"

namespace orvantis {

/// The time zone does not follow the place.
void chooseLocation(Desktop& desktop, Observer& observer);

/// Stays open for one place after another. None of these three moves the observer.
void enterNewLocation(Desktop& desktop);
void chooseLocationToDelete(Desktop& desktop);
void sortLocationFile(Desktop& desktop);

}  // namespace orvantis
