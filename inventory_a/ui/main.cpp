#include "DarmikProgram.h"
#include "EpiSession.h"
#include "RespondentInfo.h"

// The run state of the one respondent this program serves, alive until the program ends.
int main(int argc, char *argv[])
{
    inventory_a::EpiSession session;
    inventory_a::RespondentInfo respondent;
    return shell::startProgram(argc, argv, inventory_a::darmikProgram(session, respondent));
}
