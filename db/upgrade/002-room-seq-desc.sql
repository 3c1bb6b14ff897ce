-- Schema version 2: the status list at start-up reads the newest room events;
-- without a descending index Firebird sorts the whole Room table for it.
CREATE DESCENDING INDEX Room_Seq_Desc ON Room (Seq);
