exec QVNAMES "$@"  # preneed contracts are kept with their cases
