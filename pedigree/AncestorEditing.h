#pragma once
#include <QString>
#include <array>

class TPedigree;

// Entering and correcting the ancestors of the pedigree window, cell by cell: each of the 30
// ancestor cells opens the bird dialog for its position, then links the ring it returns into the
// child's sire or dam (creating a missing child from generation 3 on) and fills the window again.
namespace AncestorEditing {

// What a cell's handler gives a child it has to create.
enum class ChildStatus {
    NeverCreated,  // the parents: the child is the bird of Ring
    NotApplicable, // "4" (N/A)
    DialogStatus   // the status code the dialog shows for the ancestor
};

// One ancestor cell: its handler, its position (as TPedigree::cell numbers them), the child's
// position, the child's column that receives the ring, the warning when the child cell is empty,
// and the created child's sex and status.
struct Member {
    const char* handler;
    int position;
    int child;
    const char* column;
    const char* guard; // empty for the parents
    const char* childSex;
    ChildStatus childStatus;
};

// The 30 members, positions 2 to 31 in order.
const std::array<Member, 30>& members();
// The member of a position (2 to 31).
const Member& member(int position);

// The handler of a position: warns when no bird is chosen or the child cell is empty; otherwise
// shows the dialog for the cell's ring, links the ring it returns and refills unless cancelled.
void edit(TPedigree& pedigree, int position);

} // namespace AncestorEditing
