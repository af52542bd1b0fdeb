// A family's operations by what they do, named once in the family's own header, so that the one-line entry points
// of its instances (enemies/entry_points.h) follow from a row's type: Family<StackShotRow>::Fire is FireStackShot.
#pragma once

template <typename Row>
struct Family;
